/*
 * Builds ready-made object trees for common widgets from a Place and a style. createWidget makes a
 * child object with its rectangle, and createImage and createLabel put a graphic on it. The larger
 * builders start from an image, add the behaviour component to the same object and hang moving
 * parts or captions below it as children. They hold one ConstructionScope from the first object
 * until the return, so the parts are created and connected within it.
 */
#include "platform/ui/widgets.h"

#include "platform/ui/rect_mask.h"

namespace platform::ui {

Canvas& createCanvas(Engine& engine, std::string name, int sortingOrder) {
    Engine::ConstructionScope scope(engine);
    GameObject& object = engine.createObject(std::move(name));
    object.addComponent<RectTransform>();
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    return canvas;
}

GameObject& createWidget(GameObject& parent, std::string name, const Place& place) {
    GameObject& object = parent.engine().createObject(std::move(name), &parent.transform());
    // The rectangle is added and placed first, so the graphic or behaviour that a caller adds next
    // finds it there.
    place.applyTo(object.addComponent<RectTransform>());
    return object;
}

Image& createImage(GameObject& parent, std::string name, const Place& place, Color color, float cornerRadius) {
    Image& image = createWidget(parent, std::move(name), place).addComponent<Image>();
    image.setColor(color);
    image.setCornerRadius(cornerRadius);
    return image;
}

void applyTextStyle(Label& label, const TextStyle& style) {
    label.setFontSize(style.size);
    label.setColor(style.color);
    label.setAlignment(style.align);
    label.setVerticalAlignment(style.verticalAlign);
    label.setFontStyle(style.style);
    label.setOutline(style.outlineWidth, style.outlineColor);
}

Label& createLabel(GameObject& parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    Label& label = createWidget(parent, std::move(name), place).addComponent<Label>(std::move(text));
    applyTextStyle(label, style);
    return label;
}

Button& createButton(GameObject& parent, std::string name, const Place& place, std::string caption,
                     const ButtonStyle& style) {
    Engine::ConstructionScope scope(parent.engine());
    Image& face = createImage(parent, std::move(name), place, style.face, style.cornerRadius);
    GameObject& object = face.gameObject();
    Button& button = object.addComponent<Button>();
    button.setColors(style.colors);
    button.setTargetGraphic(&face);
    // An empty caption creates no child at all, so code that looks for "Label" must allow for its
    // absence.
    if (!caption.empty()) {
        Label& label = createLabel(object, "Label", Place::fill(6.0f), std::move(caption), style.text);
        // Half the style's size is passed, for example 16 for a size of 32.
        label.setShrinkToFit(style.text.size * 0.5f);
    }
    return button;
}

Slider& createSlider(GameObject& parent, std::string name, const Place& place, const SliderStyle& style, float min,
                     float max, float value) {
    Engine::ConstructionScope scope(parent.engine());
    Image& track = createImage(parent, std::move(name), place, style.track, style.cornerRadius);
    GameObject& object = track.gameObject();
    Slider& slider = object.addComponent<Slider>();
    // Holds for a slider without a handle. Otherwise the handle takes over below, and
    // setTargetGraphic then sets the track's tint back to white.
    slider.setTargetGraphic(&track);
    // The fill and handle move inside an area inset by half the handle, so the
    // handle stays on the track at both ends.
    const float inset = style.handleWidth * 0.5f;
    GameObject& fillArea = createWidget(object, "Fill Area", Place::stretch(0.0f, 0.0f, 0.0f, 0.0f));
    Image& fill = createImage(fillArea, "Fill", Place::fill(), style.fill, style.cornerRadius);
    fill.setRaycastTarget(false);
    slider.setFillRect(fill.gameObject().getComponent<RectTransform>());
    if (style.handleWidth > 0.0f) {
        // A handle 40 wide gives an inset of 20 at each end. As the handle's parent, this area is
        // also what followPointer measures, so the pointer and the handle agree on where the range
        // starts and ends.
        GameObject& handleArea = createWidget(object, "Handle Area", Place::stretch(inset, 0.0f, inset, 0.0f));
        Image& handle = createImage(handleArea, "Handle", Place::fill(), style.handle, style.handleWidth * 0.5f);
        RectTransform* rt = handle.gameObject().getComponent<RectTransform>();
        // updateVisuals puts both horizontal anchors at the same point, so the width comes from
        // this size alone. Vertically the anchors span the area, and the handle is 8 units taller
        // than it.
        rt->setSizeDelta({style.handleWidth, 8.0f});
        slider.setHandleRect(rt);
        slider.setTargetGraphic(&handle);
    } else {
        // A slider without a handle is a display. Switched off, it is in the Disabled state, whose
        // default tint would darken and fade the track, hence the all-white colours below.
        slider.setInteractable(false);
        // A display keeps its own colours.
        slider.setColors(ColorBlock{Color::white(), Color::white(), Color::white()});
        // The fill is already out of raycasts, so with the track out too a press can reach
        // whatever lies behind the bar.
        track.setRaycastTarget(false);
    }
    // The range must come before the value, which is clamped to the range in force. Setting 30
    // under the default 0 to 1 would store 1, and widening to 0 to 100 afterwards would leave it
    // at 1.
    slider.setRange(min, max);
    slider.setValueWithoutNotify(value);
    return slider;
}

Scrollbar& createScrollbar(GameObject& parent, std::string name, const Place& place, SlideDirection direction,
                           const ScrollbarStyle& style) {
    Engine::ConstructionScope scope(parent.engine());
    Image& track = createImage(parent, std::move(name), place, style.track, style.cornerRadius);
    GameObject& object = track.gameObject();
    Scrollbar& bar = object.addComponent<Scrollbar>();
    GameObject& area = createWidget(object, "Sliding Area", Place::fill(2.0f));
    Image& handle = createImage(area, "Handle", Place::fill(), style.handle, style.cornerRadius);
    bar.setDirection(direction);
    bar.setHandleRect(handle.gameObject().getComponent<RectTransform>());
    // Without this the state would show on the track, the first graphic on the bar's own object.
    bar.setTargetGraphic(&handle);
    return bar;
}

ScrollView& createScrollView(GameObject& parent, std::string name, const Place& place, bool horizontal, bool vertical,
                             Color background) {
    Engine::ConstructionScope scope(parent.engine());
    Image& back = createImage(parent, std::move(name), place, background, 0.0f);
    GameObject& object = back.gameObject();
    ScrollView& view = object.addComponent<ScrollView>();
    view.setAxes(horizontal, vertical);
    GameObject& viewport = createWidget(object, "Viewport", Place::fill());
    viewport.addComponent<RectMask>();
    // Scrolled items belong under this object, inside the masked viewport. With both axes or
    // neither, the top-left placement and zero size stay; a single axis is set up below.
    GameObject& content = createWidget(viewport, "Content", Place::at(anchor::kTopLeft, {}, {0.0f, 0.0f}));
    RectTransform* contentRect = content.getComponent<RectTransform>();
    if (horizontal && !vertical) {
        // A horizontal strip as tall as the viewport.
        contentRect->setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        // With the pivot on the left edge, a growing width extends to the right and the start of
        // the strip stays put.
        contentRect->setPivot({0.0f, 0.5f});
        contentRect->setSizeDelta({0.0f, 0.0f});
    } else if (vertical && !horizontal) {
        // Anchored along the viewport's top edge and as wide as it. The height starts at zero and,
        // with the pivot at the top, grows downwards.
        contentRect->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        contentRect->setPivot({0.5f, 1.0f});
        contentRect->setSizeDelta({0.0f, 0.0f});
    }
    view.setViewport(viewport.getComponent<RectTransform>());
    view.setContent(contentRect);
    return view;
}

Panel& createPanel(GameObject& parent, std::string name, const Place& place, Color background, float cornerRadius,
                   bool animated) {
    Engine::ConstructionScope scope(parent.engine());
    Image& back = createImage(parent, std::move(name), place, background, cornerRadius);
    GameObject& object = back.gameObject();
    // The panel shares the background's object, an ancestor of what is built inside, so
    // Selectable::isInteractable meets it on its way up and one switch covers those widgets.
    Panel& panel = object.addComponent<Panel>();
    if (animated) object.addComponent<PanelAnimator>().useOpenClose();
    return panel;
}

}  // namespace platform::ui
