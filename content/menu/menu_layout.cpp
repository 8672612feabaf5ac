/*
 * Turns the menu's JSON into a MenuLayout, giving each number a range as it is read.
 * loadMenuLayout fetches the text and parseMenuLayout does the rest, inside the callback it gives
 * to readDataText. The values go into a local layout that reaches the result only if no error was
 * reported. A new setting needs its key in the matching allowOnly list as well as a read.
 */
#include "content/menu/menu_layout.h"

#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;
using platform::Vec2;

// The edge is the name of the key that holds the distance, "top" or "bottom". The home view
// negates a top distance and uses a bottom one as it is, so a positive number means further into
// the screen for both.
EdgePlace edgePlace(const DataField& p, std::string_view edge) {
    return {readFloat(p, edge, -720.0f, 720.0f), readSize(p, "size", 1.0f, 1280.0f, 1280.0f)};
}

}  // namespace

MenuLayoutLoad parseMenuLayout(std::string_view jsonText, std::string_view fileName) {
    MenuLayoutLoad load;
    MenuLayout m;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) {
        // The "comment" key is accepted but never read, which leaves room for a note in the file.
        // The nested objects do not list it, so it belongs at the top level only.
        r.allowOnly({"comment", "margin", "gameName", "tagline", "play", "dungeon", "dungeonPanel", "roundButton", "roundCaption", "roundColumnY",
                     "roundGap", "settingsButton", "badge", "badgePollSeconds", "purse", "settingsPanel", "infoPanel",
                     "info", "camera", "archerPreview"});
        m.margin = readFloat(r, "margin", 0.0f, 200.0f);
        for (const char* key : {"gameName", "tagline"}) r.child(key).allowOnly({"top", "size"});
        r.child("play").allowOnly({"bottom", "x", "size"});
        r.child("dungeon").allowOnly({"bottom", "x", "size"});
        r.child("dungeonPanel").allowOnly({"size"});
        r.child("badge").allowOnly({"size", "inset"});
        r.child("purse").allowOnly({"counter", "gap"});
        r.child("settingsPanel").allowOnly({"size", "switch", "rowGap", "iconInset", "close"});
        r.child("infoPanel").allowOnly({"size"});
        r.child("info").allowOnly({"version", "credits"});
        r.child("camera").allowOnly({"x", "y", "size"});
        r.child("archerPreview").allowOnly({"feet", "height"});
        r.child("archerPreview").child("feet").allowOnly({"x", "y"});
        m.gameName = edgePlace(r.child("gameName"), "top");
        m.tagline = edgePlace(r.child("tagline"), "top");
        m.play = edgePlace(r.child("play"), "bottom");
        // The x offset is read from the root by its dotted path, because edgePlace handles only
        // the distance and the size of the same object.
        m.playX = readFloat(r, "play.x", -640.0f, 640.0f);
        m.dungeon = edgePlace(r.child("dungeon"), "bottom");
        m.dungeonX = readFloat(r, "dungeon.x", -640.0f, 640.0f);
        m.dungeonPanel = readSize(r, "dungeonPanel.size", 300.0f, 960.0f, 720.0f);
        m.roundButton = readFloat(r, "roundButton", 40.0f, 240.0f);
        m.roundCaption = readFloat(r, "roundCaption", 10.0f, 100.0f);
        // An offset from the middle of the screen's side edge, positive upward; both side columns
        // use it.
        m.roundColumnY = readFloat(r, "roundColumnY", -360.0f, 360.0f);
        m.roundGap = readFloat(r, "roundGap", 0.0f, 200.0f);
        m.settingsButton = readFloat(r, "settingsButton", 40.0f, 200.0f);
        m.badgeSize = readFloat(r, "badge.size", 10.0f, 100.0f);
        // May be below zero, which sets the dot partly outside its button.
        m.badgeInset = readFloat(r, "badge.inset", -50.0f, 50.0f);
        // The lower bound keeps zero out of the interval that each NotifBadge is given.
        m.badgePollSeconds = readFloat(r, "badgePollSeconds", 0.02f, 5.0f);
        m.purseCounter = readSize(r, "purse.counter", 20.0f, 600.0f, 600.0f);
        m.purseGap = readFloat(r, "purse.gap", 0.0f, 100.0f);
        m.settingsPanel = readSize(r, "settingsPanel.size", 300.0f, 1280.0f, 1280.0f);
        m.settingsSwitch = readSize(r, "settingsPanel.switch", 40.0f, 1000.0f, 1000.0f);
        m.settingsRowGap = readFloat(r, "settingsPanel.rowGap", 0.0f, 100.0f);
        m.switchIconInset = readFloat(r, "settingsPanel.iconInset", 0.0f, 40.0f);
        m.closeButton = readFloat(r, "settingsPanel.close", 30.0f, 150.0f);
        m.infoPanel = readSize(r, "infoPanel.size", 300.0f, 1280.0f, 1280.0f);
        m.version = r.nonEmptyStringAt("info.version");
        m.credits = r.nonEmptyStringAt("info.credits");
        m.camera = {readFloat(r, "camera.x", -1000.0f, 1000.0f), readFloat(r, "camera.y", -1000.0f, 1000.0f)};
        m.cameraSize = readFloat(r, "camera.size", 1.0f, 100.0f);
        // A spot in the world, not on the canvas, as are the camera values above, so these ranges
        // have nothing to do with the screen's size.
        m.archerPreviewFeet = {readFloat(r, "archerPreview.feet.x", -1000.0f, 1000.0f),
                               readFloat(r, "archerPreview.feet.y", -1000.0f, 1000.0f)};
        m.archerPreviewHeight = readFloat(r, "archerPreview.height", 0.5f, 50.0f);
    });
    // Checked only after the callback has run, since any read in it may have failed. On an error
    // the half-filled local is dropped and the result's layout stays as it was made.
    if (load.error.empty()) load.layout = std::move(m);
    return load;
}

MenuLayoutLoad loadMenuLayout(const std::filesystem::path& file) {
    MenuLayoutLoad load;
    std::string text;
    // A file that can't be read returns here with the reader's error and an untouched layout.
    if (!platform::readDataFileText(file, text, load.error)) return load;
    // Only the last part of the path is passed on, so "data/menu.json" is known to the parser as
    // "menu.json".
    return parseMenuLayout(text, file.filename().string());
}

}  // namespace content
