/*
 * Builds one screen that shows the UI widgets and vector shapes in their various states. A camera
 * and a strip of world-space shapes go in first, then a canvas with a title and three columns for
 * buttons and texts, fills, and menus and panels. Each column is filled from the top down through
 * a ColumnStack, with sizes taken from one GalleryLayout. Click, slider, page and panel handlers
 * reach their targets through Ref handles that they test before each use, and a looping sequence
 * keeps the panel opening and closing.
 */
#include "content/gallery/gallery_scene.h"

#include "platform/core/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/page_snap.h"
#include "platform/ui/text_format.h"
#include "platform/ui/widgets.h"

#include <cmath>
#include <string>
#include <vector>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// The few numbers the screen is laid out from.
struct GalleryLayout {
    float titleHeight = 50.0f;
    float worldStrip = 90.0f;    // the band at the bottom left to the world behind the UI
    // Title, column and world strip add up to 50 + 564 + 90 = 704 of the 720 the strip is worked
    // out from, and three columns with two gaps are 1240 wide. Raising one of these numbers means
    // taking from another.
    Vec2 column{400.0f, 564.0f};
    float columnGap = 20.0f;
    float inset = 12.0f;         // inside a column
    float rowGap = 8.0f;
    float headerHeight = 28.0f;
};

const Color kBackdrop = Color::hex(0x1B2230);
const Color kColumn = Color::hex(0x262F3F);
const Color kHeader = Color::hex(0xF2C14E);
const Color kText = Color::hex(0xE8ECF2);
const Color kMuted = Color::hex(0x9AA5B8);
const Color kTrack = Color::hex(0x161B25);
const Color kGreen = Color::hex(0x5FBF4A);
const Color kBlue = Color::hex(0x3B7DD8);

TextStyle textStyle(float size, Color color, TextAlign align = TextAlign::Center,
                    FontStyle style = FontStyle::Regular) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.style = style;
    return s;
}

// Hands out bands from the top of a column down, one after another.
class ColumnStack {
public:
    // Keeps references to the column and the layout, so a stack must not outlive either; the
    // builders use it as a local.
    ColumnStack(GameObject& column, const GalleryLayout& layout) : column_(column), layout_(layout), cursor_(layout.inset) {}

    GameObject& take(const char* name, float height) {
        // The shift is counted from the first band, which stays where topBand() puts it. After a
        // 28 high header the cursor goes from 12 to 48, so the next band moves down by 36.
        GameObject& band = createWidget(column_, name, Place::topBand(height, layout_.inset).moved({0.0f, -cursor_ + layout_.inset}));
        // Nothing checks that the bands still fit in the column. The first column ends at 536 of
        // its 564, while the fills and the menus both end at 550, just 2 short of the bottom
        // inset, so a taller band there needs room made elsewhere.
        cursor_ += height + layout_.rowGap;
        return band;
    }
    void header(const char* text) {
        GameObject& band = take("Header", layout_.headerHeight);
        createLabel(band, "Text", Place::fill(), text, textStyle(22.0f, kHeader, TextAlign::Left, FontStyle::Bold));
    }

private:
    GameObject& column_;
    const GalleryLayout& layout_;
    float cursor_;
};

// A small generated sprite: a warm disc on a cool ground with a light rim.
TextureId makeBadgeTexture(Engine& engine) {
    constexpr int size = 64;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, so the picture is symmetric: x = 0 gives about -0.492 and
            // x = 63 gives about 0.492.
            const float dx = (static_cast<float>(x) + 0.5f) / size - 0.5f, dy = (static_cast<float>(y) + 0.5f) / size - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            Color c = Color::lerp(Color::hex(0x2B6CB0), Color::hex(0x63B3ED), static_cast<float>(y) / size);
            // The order of the tests matters: the disc takes radii below 0.34, about 22 pixels, so
            // the rim test after it is left with the thin band up to 0.40. Dividing by 0.34 runs
            // the disc's gradient over its full range.
            if (r < 0.34f) c = Color::lerp(Color::hex(0xF6E05E), Color::hex(0xDD6B20), r / 0.34f);
            else if (r < 0.40f) c = Color::hex(0xFFF5D6);
            pixels[static_cast<std::size_t>(y * size + x)] = packArgb(c);
        }
    }
    return RenderSystem::ensure(engine).textures().create(size, size, std::move(pixels));
}

std::vector<Vec2> starPoints(int tips, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        // Tips and notches alternate, starting with a tip straight up. Five tips make ten points,
        // 180 / 5 = 36 degrees apart, with the even ones on the outer radius.
        const float a = (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(tips)) * kDegToRad;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return points;
}

void buildButtonsAndTexts(Engine& engine, GameObject& column, const GalleryLayout& layout) {
    ColumnStack stack(column, layout);
    stack.header("Buttons");
    GameObject& row = stack.take("Button row", 60.0f);
    // Three cells of 116 and two gaps of 10 take 368 of the 376 left between the column's insets.
    const Grid cells = Grid::centered(3, 1, {116.0f, 56.0f}, {10.0f, 0.0f});
    Button& normal = createButton(row, "Normal", cells.at(0), "Normal");
    Button& pressed = createButton(row, "Pressed", cells.at(1), "Pressed");
    Button& disabled = createButton(row, "Disabled", cells.at(2), "Disabled");
    disabled.setInteractable(false);

    Label& clicks = createLabel(stack.take("Clicks", 26.0f), "Text", Place::fill(), "Clicks: 0",
                                textStyle(20.0f, kMuted, TextAlign::Left));
    Ref<Label> clicksRef(&clicks);
    // Both click handlers share this one counter, so either button carries on from the same
    // number. The shared pointer keeps it alive after this function has returned.
    auto count = std::make_shared<int>(0);
    normal.onClick().add([clicksRef, count] {
        if (Label* l = clicksRef.get()) l->setText("Clicks: " + std::to_string(++*count));
    });
    pressed.onClick().add([clicksRef, count] {
        if (Label* l = clicksRef.get()) l->setText("Clicks: " + std::to_string(++*count));
    });
    // A finger of its own rests on the middle button, so it shows its pressed look.
    engine.input().injectTouchDown(9, pressed.gameObject().getComponent<RectTransform>()->screenRect().center());

    stack.header("Texts");
    const struct {
        const char* text;
        TextAlign align;
    } aligned[] = {{"Left aligned", TextAlign::Left}, {"Centred", TextAlign::Center}, {"Right aligned", TextAlign::Right}};
    for (const auto& a : aligned) {
        Image& box = createImage(stack.take("Aligned", 32.0f), "Box", Place::fill(), kTrack, 6.0f);
        box.setRaycastTarget(false);
        createLabel(box.gameObject(), "Text", Place::stretch(10, 0, 10, 0), a.text, textStyle(20.0f, kText, a.align));
    }
    TextStyle outlined = textStyle(36.0f, Color::hex(0xFFD166), TextAlign::Center, FontStyle::Bold);
    outlined.outlineWidth = 3.0f;
    outlined.outlineColor = Color::hex(0x5A2A0C);
    createLabel(stack.take("Outlined", 44.0f), "Text", Place::fill(), "Victory!", outlined);
    Label& shrunk = createLabel(stack.take("Shrunk", 30.0f), "Text", Place::fill(),
                                "A long caption shrunk to fit inside its narrow box", textStyle(24.0f, kMuted));
    shrunk.setShrinkToFit(10.0f);

    GameObject& numbers = stack.take("Numbers", 40.0f);
    // Two cells of 180 and the gap of 16 fill the inner width of 376 exactly.
    const Grid pair = Grid::centered(2, 1, {180.0f, 40.0f}, {16.0f, 0.0f});
    Image& clock = createImage(numbers, "Countdown", pair.at(0), kTrack, 8.0f);
    createLabel(clock.gameObject(), "Text", Place::fill(), formatCountdown(65.0), textStyle(26.0f, kText, TextAlign::Center, FontStyle::Bold));
    Image& stock = createImage(numbers, "Quantity", pair.at(1), kTrack, 8.0f);
    createLabel(stock.gameObject(), "Text", Place::fill(), formatQuantity(3), textStyle(26.0f, kText, TextAlign::Center, FontStyle::Bold));

    stack.header("Shapes");
    GameObject& shapes = stack.take("Shapes", 56.0f);
    const Grid six = Grid::centered(6, 1, {52.0f, 52.0f}, {10.0f, 0.0f});
    // The shapes are described in a box of about one unit, with radii up to 0.5. The loop below
    // runs to 6, so this list and the grid above must both keep six entries.
    const std::vector<VectorShape> looks = {
        VectorShape::rectangle({1, 1}, Paint::linear({0, 0.5f}, Color::hex(0x9AE6B4), {0, -0.5f}, Color::hex(0x2F855A))),
        VectorShape::roundedRectangle({1, 1}, 0.25f, Color::hex(0x63B3ED)).withOutline(0.06f, Color::white()),
        VectorShape::circle(0.5f, Color::hex(0xF6AD55)),
        VectorShape::ring(0.28f, 0.5f, 90.0f, 270.0f, Color::hex(0xFC8181)),
        VectorShape::polygon(starPoints(5, 0.5f, 0.22f), Color::hex(0xF6E05E)),
        VectorShape::ellipse({0.5f, 0.3f}, Color::hex(0xB794F4)).withOutline(0.05f, Color::hex(0x44337A)),
    };
    for (int i = 0; i < 6; ++i) {
        Image& image = createImage(shapes, "Shape", six.at(i), Color::white());
        // A copy, since the list is const. All six then get the same 1 by 1 size, whatever their
        // factory function had set.
        VectorShape shape = looks[static_cast<std::size_t>(i)];
        shape.size = {1.0f, 1.0f};
        image.setShape(shape);
        image.setRaycastTarget(false);
    }
}

void buildFills(Engine& engine, GameObject& column, const GalleryLayout& layout) {
    ColumnStack stack(column, layout);
    // Empty, a quarter, half and full: the two end cases and two between. Every loop in this
    // function runs to 4 and indexes this array, so the counts must change together.
    const float amounts[] = {0.0f, 0.25f, 0.5f, 1.0f};

    stack.header("Horizontal fill");
    GameObject& bars = stack.take("Bars", 106.0f);
    // Four bars of 22 and three gaps of 6 make 106, the height of the band.
    const Grid rows = Grid::centered(1, 4, {376.0f, 22.0f}, {0.0f, 6.0f});
    for (int i = 0; i < 4; ++i) {
        GameObject& row = createWidget(bars, "Bar", rows.at(i));
        createLabel(row, "Percent", Place::leftBand(60.0f), formatPercent(amounts[i]),
                    textStyle(18.0f, kMuted, TextAlign::Left));
        // The left inset of 64 clears the 60 wide percentage label and leaves a gap of 4.
        Image& track = createImage(row, "Track", Place::stretch(64, 0, 0, 0), kTrack, 11.0f);
        Image& fill = createImage(track.gameObject(), "Fill", Place::fill(), kGreen, 11.0f);
        fill.setFilled(true);
        fill.setFillMethod(FillMethod::Horizontal);
        fill.setFillAmount(amounts[i]);
    }

    stack.header("Radial fill: shapes and sprites");
    GameObject& dials = stack.take("Dials", 88.0f);
    const Grid four = Grid::centered(4, 1, {70.0f, 88.0f}, {22.0f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = createWidget(dials, "Dial", four.at(i));
        // The dial takes the top 64 of the 88 high cell and the percentage the bottom 20, which
        // leaves 4 between them.
        Image& back = createImage(cell, "Back", Place::topBand(64.0f).withPivot({0.5f, 1.0f}), kTrack);
        back.setShape(VectorShape::circle(0.5f, Color::white()));
        back.setPreserveAspect(true);
        // The inset of 4 leaves a ring of the dark track visible around the dial, even when it is
        // full.
        Image& dial = createImage(back.gameObject(), "Fill", Place::fill(4.0f), kBlue);
        dial.setShape(VectorShape::circle(0.5f, Color::white()));
        dial.setFilled(true);
        dial.setFillMethod(FillMethod::Radial360);
        dial.setFillOrigin(FillOrigin::Top);
        dial.setFillAmount(amounts[i]);
        createLabel(cell, "Percent", Place::bottomBand(20.0f), formatPercent(amounts[i]), textStyle(16.0f, kMuted));
    }
    GameObject& sprites = stack.take("Sprites", 66.0f);
    // One texture is made before the loop and shared by all the shadows and sprites in it.
    const TextureId badge = makeBadgeTexture(engine);
    for (int i = 0; i < 4; ++i) {
        // Reuses the dials' cells so the sprites line up beneath them, but replaces the size,
        // because an 88 high cell would not fit in this 66 high band.
        Place p = four.at(i);
        p.size = {64.0f, 64.0f};
        p.position.y = 0.0f;
        // A faint whole copy lies under each sprite, so the part that the fill cuts away can still
        // be made out, above all at amount 0.
        Image& ghost = createImage(sprites, "Sprite shadow", p, Color(1, 1, 1, 0.18f));
        ghost.setTexture(badge);
        Image& sprite = createImage(ghost.gameObject(), "Sprite", Place::fill(), Color::white());
        sprite.setTexture(badge);
        sprite.setFilled(true);
        sprite.setFillMethod(FillMethod::Radial360);
        sprite.setFillOrigin(FillOrigin::Top);
        sprite.setFillClockwise(false);
        sprite.setFillAmount(amounts[i]);
    }

    stack.header("Slider and progress bar");
    GameObject& sliderRow = stack.take("Slider", 34.0f);
    SliderStyle handled;
    handled.handleWidth = 26.0f;
    handled.cornerRadius = 8.0f;
    Slider& slider = createSlider(sliderRow, "Volume", Place::stretch(0, 6, 70, 6), handled, 0.0f, 1.0f, 0.7f);
    // The handler below is added after the slider has its starting value, so the label is given
    // the same 0.7 by hand. Change both together.
    Label& value = createLabel(sliderRow, "Value", Place::rightBand(60.0f), formatPercent(0.7f), textStyle(18.0f, kText));
    Ref<Label> valueRef(&value);
    slider.onValueChanged().add([valueRef](float v) {
        if (Label* l = valueRef.get()) l->setText(formatPercent(v));
    });
    GameObject& progressRow = stack.take("Progress", 26.0f);
    SliderStyle bar;
    bar.fill = Color::hex(0xF2C14E);
    bar.cornerRadius = 6.0f;
    // 0.45 / 0.9 is 0.5, so the bar starts half full. The label repeats the expression because no
    // handler links the two.
    createSlider(progressRow, "Loading", Place::stretch(0, 7, 70, 7), bar, 0.0f, 1.0f, 0.45f / 0.9f);
    createLabel(progressRow, "Percent", Place::rightBand(60.0f), formatPercent(0.45f / 0.9f), textStyle(18.0f, kText));

    stack.header("Vertical fill");
    GameObject& gauges = stack.take("Gauges", 34.0f);
    // Same cell width and gap as the dials, so the gauges stand in the same four columns.
    const Grid gaugeCells = Grid::centered(4, 1, {70.0f, 34.0f}, {22.0f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        Image& track = createImage(gauges, "Gauge", gaugeCells.at(i), kTrack, 6.0f);
        Image& level = createImage(track.gameObject(), "Level", Place::fill(), Color::hex(0xF2C14E), 6.0f);
        level.setFilled(true);
        level.setFillMethod(FillMethod::Vertical);
        level.setFillAmount(amounts[i]);
    }
}

// Runs without end: opens at 0.2 seconds, closes at 2.2, opens again at 3.2, and so on every 3
// seconds. It holds the animator by reference across the waits, so it must not run on after the
// animator is gone; it is started on that same animator.
Sequence cyclePanel(PanelAnimator& animator) {
    co_await WaitRealSeconds{0.2};
    for (;;) {
        animator.setTrigger("Open");
        co_await WaitRealSeconds{2.0};
        animator.setTrigger("Close");
        co_await WaitRealSeconds{1.0};
    }
}

void buildMenusAndPanels(GameObject& column, const GalleryLayout& layout) {
    ColumnStack stack(column, layout);
    stack.header("Swipe menu");
    GameObject& menuBand = stack.take("Swipe", 124.0f);
    ScrollView& view = createScrollView(menuBand, "Levels", Place::fill(), true, false, kTrack);
    // Padding that lets the first and last cards rest in the middle of the view: the inner width
    // is 400 - 24 = 376, so each side gets (376 - 180) / 2 = 98.
    const float card = 180.0f, gap = 10.0f, side = (layout.column.x - 2.0f * layout.inset - card) * 0.5f;
    LayoutGroup& strip = view.content()->gameObject().addComponent<LayoutGroup>(LayoutAxis::Horizontal);
    strip.setPadding({side, side, 8.0f, 8.0f});
    strip.setSpacing({gap, 0.0f});
    strip.setCellSize({card, 108.0f});
    strip.setFitContent(true);
    const Color cards[] = {Color::hex(0x3B7DD8), Color::hex(0x38A169), Color::hex(0xD69E2E), Color::hex(0xC53030),
                           Color::hex(0x805AD5)};
    for (int i = 0; i < 5; ++i) {
        ButtonStyle style;
        style.face = cards[i];
        style.text.size = 30.0f;
        createButton(view.content()->gameObject(), "Level", Place::centered({card, 108.0f}), "Level " + std::to_string(i + 1),
                     style);
    }
    // Comes after the loop so that all five cards are there to be laid out, and before a page is
    // picked.
    strip.apply();
    PageSnap& snap = view.gameObject().addComponent<PageSnap>();
    snap.setPageStyle(1.0f, 0.8f, 0.5f);
    Scrollbar& bar = createScrollbar(stack.take("Scroll bar", 16.0f), "Bar", Place::fill(), SlideDirection::LeftToRight);
    view.setHorizontalScrollbar(&bar);
    Label& page = createLabel(stack.take("Page", 24.0f), "Text", Place::fill(), "Page 1 of 5", textStyle(18.0f, kMuted));
    Ref<Label> pageRef(&page);
    snap.onPageChanged().add([pageRef](int p) {
        // Pages count from zero, so page 1 reads "Page 2 of 5". The 5 is plain text and has to
        // follow the number of cards made above.
        if (Label* l = pageRef.get()) l->setText("Page " + std::to_string(p + 1) + " of 5");
    });
    // Called once the handler is in place, so a page change it reports can reach the label, which
    // was created with the text for the first page.
    snap.snapTo(1, false);

    stack.header("Panel that opens and closes");
    GameObject& area = stack.take("Panel area", 136.0f);
    // The right inset of 120 keeps the panel clear of the 108 wide Open and Close buttons beside
    // it.
    Panel& panel = createPanel(area, "Reward", Place::stretch(0, 0, 120, 0), Color::hex(0x324158), 14.0f, true);
    createLabel(panel.gameObject(), "Title", Place::topBand(36.0f, 4.0f), "Reward", textStyle(26.0f, kHeader, TextAlign::Center, FontStyle::Bold));
    createLabel(panel.gameObject(), "Amount", Place::centered({200.0f, 30.0f}, {0.0f, 6.0f}), "250 gold  " + formatQuantity(2),
                textStyle(22.0f, kText));
    ButtonStyle claimStyle;
    claimStyle.face = kGreen;
    claimStyle.text.size = 22.0f;
    createButton(panel.gameObject(), "Claim", Place::at(anchor::kBottom, {0.0f, 10.0f}, {130.0f, 36.0f}), "Claim", claimStyle);
    // Dereferenced without a test, so createPanel() has to have put a PanelAnimator on this panel.
    PanelAnimator& animator = *panel.gameObject().getComponent<PanelAnimator>();
    // The cells are 108 wide and anchored at the right, so moving the grid in by half of that, 54,
    // puts their right edge on the edge of the area.
    const Grid side2 = Grid::centered(1, 2, {108.0f, 52.0f}, {0.0f, 14.0f}, anchor::kRight, {-54.0f, 0.0f});
    Ref<PanelAnimator> animatorRef(&animator);
    createButton(area, "Open", side2.at(0), "Open").onClick().add([animatorRef] {
        if (PanelAnimator* a = animatorRef.get()) a->setTrigger("Open");
    });
    createButton(area, "Close", side2.at(1), "Close").onClick().add([animatorRef] {
        if (PanelAnimator* a = animatorRef.get()) a->setTrigger("Close");
    });
    // The buttons above fire the same triggers as this sequence, and a click does not pause it, so
    // the panel may change again soon after one.
    animator.startSequence(cyclePanel(animator));

    stack.header("Scroll view");
    GameObject& listBand = stack.take("Quest list", 98.0f);
    const float barWidth = 14.0f, rowHeight = 28.0f;
    ScrollView& list = createScrollView(listBand, "Quests", Place::stretch(0, 0, barWidth + 6.0f, 0), false, true, kTrack);
    LayoutGroup& rows = list.content()->gameObject().addComponent<LayoutGroup>(LayoutAxis::Vertical);
    rows.setPadding(Padding::all(4.0f));
    rows.setSpacing({0.0f, 4.0f});
    rows.setFitContent(true);
    // Takes off the column insets, the scroll bar with its gap of 6, and the 4 of padding on both
    // sides: 400 - 24 - 14 - 6 - 8 = 348.
    const float rowWidth = layout.column.x - 2.0f * layout.inset - barWidth - 6.0f - 8.0f;
    // Eight rows of 28, seven gaps of 4 and the padding make 260, well over the 98 high band, so
    // there is something to scroll.
    for (int i = 0; i < 8; ++i) {
        Image& row = createImage(list.content()->gameObject(), "Quest", Place::centered({rowWidth, rowHeight}),
                                 i % 2 == 0 ? Color::hex(0x2D3748) : Color::hex(0x283141), 6.0f);
        createLabel(row.gameObject(), "Name", Place::stretch(10, 0, 60, 0), "Daily quest " + std::to_string(i + 1),
                    textStyle(17.0f, kText, TextAlign::Left));
        createLabel(row.gameObject(), "Reward", Place::rightBand(56.0f), formatQuantity((i + 1) * 5),
                    textStyle(17.0f, kHeader, TextAlign::Center, FontStyle::Bold));
    }
    rows.apply();
    Scrollbar& upright = createScrollbar(listBand, "Bar", Place::rightBand(barWidth), SlideDirection::BottomToTop);
    list.setVerticalScrollbar(&upright);
    // A normalised position is a share of the scrollable range, so it is set after apply() has
    // laid out the rows.
    list.setVerticalNormalizedPosition(0.6f);
}

void buildWorldStrip(Engine& engine, const GalleryLayout& layout) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(5.0f);
    camera.setBackgroundColor(kBackdrop);

    // World units: the camera shows 10 units of height, so the strip is worldStrip / 72 units high.
    const float unitsPerPixel = 10.0f / 720.0f;
    // The middle of the strip: 45 pixels at 72 to the unit are 0.625, which puts y at -5 + 0.625 =
    // -4.375. The shapes and the text both hang on it, so they follow when worldStrip changes.
    const float y = -5.0f + layout.worldStrip * 0.5f * unitsPerPixel;
    GameObject& shapes = engine.createObject("World shapes");
    shapes.transform().setPosition({-5.2f, y, 0.0f});
    ShapeRenderer& renderer = shapes.addComponent<ShapeRenderer>();
    // The ground line runs from x = -6.9 to 2.1 in the world, under all the shapes, and ends
    // before the text that starts at 2.8.
    renderer.addShape(VectorShape::rectangle({9.0f, 0.1f}, Color::hex(0x4F8F3A)).at({2.8f, -0.45f}));
    renderer.addShape(VectorShape::roundedRectangle({0.8f, 0.6f}, 0.15f, Paint::linear({0, 0.3f}, Color::hex(0xC59B6D), {0, -0.3f}, Color::hex(0x7B5534))).at({0.0f, -0.1f}));
    renderer.addShape(VectorShape::circle(0.32f, Color::hex(0xE53E3E)).withOutline(0.06f, Color::white()).at({1.2f, -0.05f}));
    renderer.addShape(VectorShape::ring(0.16f, 0.34f, 90.0f, 360.0f, Color::hex(0xF6E05E)).at({2.2f, -0.05f}));
    renderer.addShape(VectorShape::polygon(starPoints(6, 0.36f, 0.18f), Color::hex(0x90CDF4)).at({3.2f, -0.05f}));
    renderer.addShape(VectorShape::ellipse({0.45f, 0.22f}, Color::hex(0xB794F4)).at({4.3f, -0.1f}));

    GameObject& label = engine.createObject("World text");
    label.transform().setPosition({2.8f, y + 0.05f, 0.0f});
    TextMesh& text = label.addComponent<TextMesh>("World-space text on the Particle layer");
    text.setFontSize(12.0f);  // 0.3 world units at the default character size
    text.setColor(Color::hex(0xFFD166));
    text.setOutline(0.03f, Color::hex(0x3A1E05));
    text.setSortingLayerName(sorting_layer_names::Particle);
    text.setAlignment(TextAlign::Left);
}

}  // namespace

void buildGalleryScene(Engine& engine) {
    // Lives just as long as this function. The builders take it by reference while they run, so a
    // handler that stays behind must not capture it.
    const GalleryLayout layout;
    buildWorldStrip(engine, layout);

    Canvas& canvas = createCanvas(engine, "Gallery canvas");
    GameObject& root = canvas.gameObject();
    createLabel(root, "Title", Place::topBand(layout.titleHeight), "Bowfall widget gallery",
                textStyle(30.0f, kText, TextAlign::Center, FontStyle::Bold));

    // Moves the columns to the middle of the space between title and strip: (90 - 50) / 2 = 20
    // upwards. In a height of 720 that leaves 8 above and 8 below them.
    const float middle = (layout.worldStrip - layout.titleHeight) * 0.5f;
    const Grid columns = Grid::centered(3, 1, layout.column, {layout.columnGap, 0.0f}, anchor::kCenter, {0.0f, middle});
    Image& left = createImage(root, "Buttons and texts", columns.at(0), kColumn, 16.0f);
    Image& centre = createImage(root, "Fills", columns.at(1), kColumn, 16.0f);
    Image& right = createImage(root, "Menus and panels", columns.at(2), kColumn, 16.0f);
    // The column backgrounds are just for looks, so they are taken out of pointer hit tests.
    for (Image* c : {&left, &centre, &right}) c->setRaycastTarget(false);
    buildButtonsAndTexts(engine, left.gameObject(), layout);
    buildFills(engine, centre.gameObject(), layout);
    buildMenusAndPanels(right.gameObject(), layout);
}

void registerGalleryScenes(SceneDirectory& directory) {
    directory.add("gallery", "Every widget and shape in its states (buttons, fills, sliders, swipe menu, panels)",
                  [](Engine& engine, const SceneLaunch&) { buildGalleryScene(engine); });
}

}  // namespace content
