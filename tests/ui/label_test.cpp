// A label keeps its text run between frames: every change of text or style must
// still reach the draw list, and a steady label must paint the same run each frame.

#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

// The steps run in order on one label and their changes add up: the left aligned step still
// expects "Miss", set two steps earlier. Moving or removing a step can therefore break the ones
// after it.
TEST(Labels, EveryChangeOfTextOrStyleReachesTheNextFrame) {
    UiScene scene;
    Label& label = createLabel(scene.root(), "Score", Place::centered({400, 80}), "Damage 1024 (head shot)");
    struct Step {
        // Goes into the failure text, because all the steps share the same two checks below.
        const char* name;
        std::function<void(Label&)> change;
        std::function<bool(const TextRun&)> shows;
    };
    // The steady step changes nothing, so it reads a run that has already been painted once. A
    // shorter text follows a longer one, so characters left over from the old run would show.
    const Step steps[] = {
        {"first frame", [](Label&) {}, [](const TextRun& r) { return r.text == "Damage 1024 (head shot)"; }},
        {"steady", [](Label&) {}, [](const TextRun& r) { return r.text == "Damage 1024 (head shot)"; }},
        {"new text", [](Label& l) { l.setText("Damage 2048 (critical hit)"); },
         [](const TextRun& r) { return r.text == "Damage 2048 (critical hit)"; }},
        {"shorter text", [](Label& l) { l.setText("Miss"); }, [](const TextRun& r) { return r.text == "Miss"; }},
        {"bold", [](Label& l) { l.setFontStyle(FontStyle::Bold); }, [](const TextRun& r) { return r.style == FontStyle::Bold; }},
        {"left aligned", [](Label& l) { l.setAlignment(TextAlign::Left); },
         [](const TextRun& r) { return r.align == TextAlign::Left && r.text == "Miss"; }},
        {"top", [](Label& l) { l.setVerticalAlignment(TextVerticalAlign::Top); },
         [](const TextRun& r) { return r.verticalAlign == TextVerticalAlign::Top; }},
        {"wrapped", [](Label& l) { l.setWrap(true); }, [](const TextRun& r) { return r.wrap; }},
        {"larger", [](Label& l) { l.setFontSize(50); }, [](const TextRun& r) { return r.size == 50.0f; }},
        {"red", [](Label& l) { l.setColor(Color(1, 0, 0, 1)); }, [](const TextRun& r) { return r.color == Color(1, 0, 0, 1); }},
        {"outlined", [](Label& l) { l.setOutline(2.0f, Color::black()); }, [](const TextRun& r) { return r.outlineWidth == 2.0f; }},
    };
    for (const Step& step : steps) {
        step.change(label);
        scene.frame();
        const DrawList list = scene.paint();
        // This must be an ASSERT: with no run in the list, reading index 0 on the next line would
        // be out of range.
        ASSERT_EQ(list.texts().size(), 1u) << step.name;
        EXPECT_TRUE(step.shows(list.texts()[0])) << step.name << ": painted \"" << list.texts()[0].text << "\"";
    }
    // No frame runs between this change and the paint, so paint itself has to notice the empty
    // text.
    label.setText("");
    EXPECT_TRUE(scene.paint().texts().empty()) << "an empty label paints nothing";
}
