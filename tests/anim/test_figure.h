/*
 * Supplies the skeleton data that the animation tests load, written as JSON text and parsed again
 * on each loadTestFigure() call. Tests work out their expected angles, positions and colours from
 * the numbers in it, so changing a key, an offset or a colour here means changing those
 * expectations as well.
 */
#pragma once
// A small figure for the runtime tests: a body with an arm and a hat, two skins,
// a looping and a one-shot animation with known keys.

#include "platform/anim/skeleton_json_reader.h"

#include <gtest/gtest.h>

#include <memory>

namespace animtest {

// Rotation keys add to the setup pose: the arm starts at 90, so Attack's -90 brings it to 0.
// Offsets add up along the parents: body (0, 1), arm 0.5 to the right, hand 0.5 along the upright
// arm, which gives (0.5, 1.5). The arm's line ends at the hand bone, so its shape depends on two
// bones.
inline constexpr const char* kTestFigure = R"({
  "name": "tester",
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 0.5, "rotation": 90, "length": 0.5 },
    { "name": "hand", "parent": "arm", "x": 0.5 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body", "part": "body" },
    { "name": "hat", "bone": "body", "attachment": "hat", "part": "head", "color": "#8080ff80" },
    { "name": "arm", "bone": "arm", "attachment": "arm", "part": "body" }
  ],
  "skins": {
    "default": {
      "body": { "body": [ { "type": "box", "width": 1, "height": 2, "color": "#0000ff" } ] },
      "hat":  { "hat":  [ { "type": "circle", "y": 1.2, "radius": 0.3, "color": "#ffffff" } ],
                "hat-flat": [ { "type": "box", "y": 1.1, "width": 0.8, "height": 0.1, "color": "#ffffff" } ] },
      "arm":  { "arm":  [ { "type": "line", "points": [[0, 0], { "bone": "hand" }], "width": 0.1, "color": "#00ff00" } ] }
    },
    "red": {
      "body": { "body": [ { "type": "box", "width": 1, "height": 2, "color": "#ff0000" } ] },
      "hat":  { "hat":  [ { "type": "circle", "y": 1.2, "radius": 0.3, "color": "#ffff00" } ] }
    }
  },
  "animations": {
    "Idle": {
      "duration": 4,
      "bones": {
        "body": {
          "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 },
                      { "time": 2, "value": 90, "curve": "stepped" }, { "time": 3, "value": 0 } ],
          "translate": [ { "time": 1, "x": 0, "y": 0 }, { "time": 2, "x": 2, "y": -1 } ]
        }
      },
      "slots": {
        "hat": {
          "attachment": [ { "time": 0, "name": "hat" }, { "time": 2, "name": "hat-flat" }, { "time": 3, "name": null } ],
          "color": [ { "time": 0, "color": "#ffffffff" }, { "time": 2, "color": "#00000000" } ]
        }
      }
    },
    "Attack": {
      "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": -90 } ],
                          "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 2, "y": 0.5 } ] } }
    },
    "Run": {
      "duration": 1,
      "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 45 } ] } }
    }
  }
})";

// EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a value.
// After a parse error the test is marked as failed but still receives whatever data the result
// holds. Two calls parse separately, so skeletons meant to share data must be built from one
// returned pointer.
inline std::shared_ptr<const platform::SkeletonData> loadTestFigure() {
    auto result = platform::parseSkeletonJson(kTestFigure, "tester.json");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.data;
}

}  // namespace animtest
