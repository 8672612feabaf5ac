/*
 * Turns the JSON numbers of the run's screens into a checked settings struct, or into an error
 * text. Loading reads the file and passes its text to the parser, which goes through the groups
 * inside a single callback. Each group first lists the keys it accepts, then reads its values
 * against their ranges; rules that tie several values together come after those values are read. A
 * result holds settings only when its error is empty.
 */
#include "content/infinity_ui/screens_settings.h"

#include "content/data/json_fields.h"
#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;

InfinityScreensTiming readTiming(const DataField& t) {
    t.allowOnly({"timeCloseGetSkillsUI", "timeChooseReborn", "timeShowLowHP", "timeWaitDestroyIntro", "introFillSpeed",
                 "wheelFollowRate", "bossBarFillSpeed"});
    // The two numbers in each call are the lowest and highest value accepted. The fill speeds
    // start at 0.1, so a bar that never fills is refused, while wheelFollowRate and two of the
    // waits may be 0.
    InfinityScreensTiming s;
    s.timeCloseGetSkillsUI = readFloat(t, "timeCloseGetSkillsUI", 0.0f, 10.0f);
    s.timeChooseReborn = readFloat(t, "timeChooseReborn", 1.0f, 60.0f);
    s.timeShowLowHP = readFloat(t, "timeShowLowHP", 0.05f, 5.0f);
    s.timeWaitDestroyIntro = readFloat(t, "timeWaitDestroyIntro", 0.0f, 10.0f);
    s.introFillSpeed = readFloat(t, "introFillSpeed", 0.1f, 100.0f);
    s.wheelFollowRate = readFloat(t, "wheelFollowRate", 0.0f, 100.0f);
    s.bossBarFillSpeed = readFloat(t, "bossBarFillSpeed", 0.1f, 100.0f);
    return s;
}

InfinityScreensLayout readLayout(const DataField& l) {
    l.allowOnly({"margin", "bannerHeight", "statLine", "switchButton", "offerCard", "skillBox", "skillBoxGap", "skillIcon",
                 "wheelCard", "pauseCard", "ownedIcon", "resultCard", "rebornCard", "bossBar", "introBarShare",
                 "lowHPColour"});
    InfinityScreensLayout s;
    // Every card fits the 960 x 720 canvas of the narrowest (4:3) phone.
    constexpr float kNarrowWidth = 960.0f;
    constexpr float kHeight = 720.0f;
    s.margin = readFloat(l, "margin", 0.0f, 100.0f);
    s.bannerHeight = readFloat(l, "bannerHeight", 0.0f, 200.0f);
    // A size has one lower bound for both sides, then an upper bound for the width and one for the
    // height: here 30 to 960 by 30 to 120.
    s.statLine = readSize(l, "statLine", 30.0f, kNarrowWidth, 120.0f);
    s.switchButton = readFloat(l, "switchButton", 30.0f, 120.0f);
    s.offerCard = readSize(l, "offerCard", 400.0f, kNarrowWidth, kHeight);
    s.skillBox = readSize(l, "skillBox", 100.0f, 400.0f, 600.0f);
    s.skillBoxGap = readFloat(l, "skillBoxGap", 0.0f, 100.0f);
    s.skillIcon = readFloat(l, "skillIcon", 30.0f, 300.0f);
    s.wheelCard = readSize(l, "wheelCard", 400.0f, kNarrowWidth, kHeight);
    s.pauseCard = readSize(l, "pauseCard", 400.0f, kNarrowWidth, kHeight);
    s.ownedIcon = readFloat(l, "ownedIcon", 20.0f, 160.0f);
    s.resultCard = readSize(l, "resultCard", 400.0f, kNarrowWidth, kHeight);
    s.rebornCard = readSize(l, "rebornCard", 300.0f, kNarrowWidth, kHeight);
    s.bossBar = readSize(l, "bossBar", 10.0f, kNarrowWidth, 100.0f);
    s.introBarShare = readFloat(l, "introBarShare", 0.02f, 0.4f);
    s.lowHPColour = readColour(l.child("lowHPColour"));
    // Needs three fields, so it waits until all are read. Boxes of 280 with gaps of 20 take 880
    // and are refused on a card 860 wide.
    if (3.0f * s.skillBox.x + 2.0f * s.skillBoxGap > s.offerCard.x) {
        l.child("skillBox").fail("three boxes do not fit on the offer card");
    }
    if (s.skillBox.y > s.offerCard.y) l.child("skillBox").fail("is taller than the offer card");
    return s;
}

}  // namespace

InfinityScreensSettingsLoad parseInfinityScreensSettings(std::string_view jsonText, std::string_view fileName) {
    InfinityScreensSettingsLoad load;
    InfinityScreensSettings s;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) {
        r.allowOnly({"comment", "timing", "prices", "wheel", "layout"});
        s.timing = readTiming(r.child("timing"));
        const DataField prices = r.child("prices");
        prices.allowOnly({"gemNeedToRerollSkill", "priceNeedToRebornPerTime"});
        // A re-roll may be free, but a reborn costs at least 1.
        s.gemNeedToRerollSkill = prices.integerAt("gemNeedToRerollSkill", 0, 1000);
        s.priceNeedToRebornPerTime = prices.integerAt("priceNeedToRebornPerTime", 1, 100);
        const DataField wheel = r.child("wheel");
        wheel.allowOnly({"section", "size", "sectorColours"});
        // Both bounds are 6, so no other number of sectors is accepted.
        s.wheelSection = wheel.integerAt("section", 6, 6);
        s.wheelSize = readFloat(wheel, "size", 100.0f, 600.0f);
        const DataField colours = wheel.child("sectorColours");
        const std::size_t count = colours.size();
        // The wheel pairs colours with sectors by index, so the counts have to match.
        if (count != static_cast<std::size_t>(s.wheelSection)) colours.fail("needs one colour per sector");
        for (std::size_t i = 0; i < count; ++i) s.sectorColours.push_back(readColour(colours.element(i)));
        s.layout = readLayout(r.child("layout"));
        // Comes last because the card's height is known only once the layout is read. A card 600
        // high takes a wheel of up to 480.
        if (s.wheelSize > s.layout.wheelCard.y - 120.0f) wheel.child("size").fail("leaves no room on the wheel's card");
    });
    // A failed check can leave the struct partly filled, so it is handed out only when no error
    // was recorded.
    if (load.error.empty()) load.settings = s;
    return load;
}

InfinityScreensSettingsLoad loadInfinityScreensSettings(const std::filesystem::path& file) {
    InfinityScreensSettingsLoad load;
    std::string text;
    // The reader writes its message straight into the result, which then goes back without
    // settings.
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseInfinityScreensSettings(text, file.filename().string());
}

}  // namespace content
