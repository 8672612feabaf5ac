#pragma once
// A named setting a campaign level is fought in (forest, hills, desert, castle), as the
// designer sets it in assets/campaign/settings/NAME.json: the sky (its gradient, a sun or a
// moon, stars, clouds or none), the far and the near backdrop (hills, dunes, mountains or
// castle walls), the ground (grass, sand or paving) and the kinds of prop that stand along the
// road, how far apart and how big. The shapes are drawn by code; the numbers and colours are
// the file's. Loading checks every value.

#include "platform/core/color.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

enum class SkyBody { Sun, Moon };
inline constexpr std::array<std::string_view, 2> kSkyBodyNames = {"sun", "moon"};

struct SkyLook {
    platform::Color top, bottom;  // the gradient, from the field's top down to the horizon
    SkyBody body = SkyBody::Sun;
    float bodyX = 0.0f;  // times the camera's half height, from the camera's centre
    float bodyY = 0.0f;  // times the sky's height, from the camera's centre
    float bodyRadius = 1.0f;
    float glowRadius = 1.5f;
    platform::Color light, dark, glow;  // the body's gradient (top to bottom) and its halo
    int stars = 0;                      // how many, scattered over the upper sky
    platform::Color starColour;
};

struct CloudLook {
    float every = 4.0f;            // world units between neighbouring clouds, on average
    float lowest = 0.0f, highest = 0.0f;  // height above the ground line
    float smallest = 1.0f, largest = 1.0f;
    platform::Color colour;
};

enum class BackdropKind { Hills, Dunes, Mountains, Walls };
inline constexpr std::array<std::string_view, 4> kBackdropKindNames = {"hills", "dunes", "mountains", "walls"};

// One band of the distance, a silhouette standing on the ground line.
struct BackdropLook {
    BackdropKind kind = BackdropKind::Hills;
    float base = 0.0f;       // its mean height above the ground line
    float height = 1.0f;     // how far it rises and falls about that (towers: how much taller)
    float frequency = 0.3f;  // per world unit: how often it rises
    float phase = 0.0f;
    platform::Color top, bottom;  // the gradient, from its crests down to the ground line
    platform::Color detail;       // snow on the peaks, windows and merlons' shade on the walls
};

enum class GroundKind { Grass, Sand, Paving };
inline constexpr std::array<std::string_view, 3> kGroundKindNames = {"grass", "sand", "paving"};

struct GroundLook {
    GroundKind kind = GroundKind::Grass;
    platform::Color top, bottom;  // the earth under the road, 3 units of gradient
    platform::Color road;         // the band the archer walks along
    platform::Color edge;         // the grass, the sand's crest or the paving's kerb
    platform::Color speck;        // stones, ripples or joints
    float speckEvery = 3.0f;      // world units between specks
};

enum class PropKind { Tree, Pine, Bush, Rock, Fence, Cactus, Bones, Banner, Torch, Crate, Ruin, Haystack };
inline constexpr std::array<std::string_view, 12> kPropKindNames = {
    "tree", "pine", "bush", "rock", "fence", "cactus", "bones", "banner", "torch", "crate", "ruin", "haystack"};

// Where a prop paints: behind the ground's edge (its foot hidden in the grass) or over it.
// Both are behind the fighting layer.
enum class PropDepth { Back, Front };
inline constexpr std::array<std::string_view, 2> kPropDepthNames = {"back", "front"};

struct PropLook {
    PropKind kind = PropKind::Tree;
    PropDepth depth = PropDepth::Back;
    float every = 4.0f;    // world units between neighbours of this kind, on average
    float jitter = 0.0f;   // 0..0.8: how far each strays from its even place, in units of `every`
    float smallest = 1.0f, largest = 1.0f;  // scale
    // What each kind paints with: tree, pine, bush: leaves, trunk, light leaves; rock: light,
    // dark, outline; fence, crate, haystack: wood or straw, its shade, bands; cactus: body,
    // shade, flowers; bones: bone, shade, the skull's eyes; banner: cloth, pole, trim; torch:
    // flame, post, glow; ruin: stone, shade, moss.
    platform::Color main, shade, accent;
};

struct SceneryLook {
    std::string name;  // the file's stem: "desert"
    // The widest and the tallest screens (width / height) the scenery fills without an empty
    // edge; the field itself is 16:9.
    float widestScreen = 16.0f / 9.0f;
    float tallestScreen = 16.0f / 9.0f;
    SkyLook sky;
    std::optional<CloudLook> clouds;  // none: a clear sky
    BackdropLook far, near;
    GroundLook ground;
    std::vector<PropLook> props;

    // The prop kind of that name among the setting's, or null.
    const PropLook* prop(PropKind kind) const;
};

struct SceneryLookLoad {
    std::optional<SceneryLook> look;
    std::string error;  // "<file>: <field>: <problem>"
};

SceneryLookLoad parseSceneryLook(std::string_view jsonText, std::string_view fileName, std::string name);
SceneryLookLoad loadSceneryLook(const std::filesystem::path& file);

}  // namespace content
