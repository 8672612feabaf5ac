#pragma once
// The campaign archer's designer numbers, read from assets/archer/campaign_archer.json: the
// shot, the walk, the drag that aims, the aim dots, his health, his build and collision
// layers. A bad file gives a message naming the file and the field.

#include "campaign/cplayer_controller.h"
#include "content/archer/campaign_arrow.h"
#include "platform/core/color.h"

#include <filesystem>
#include <optional>
#include <string>

namespace content {

struct ZoneBox {
    float x = 0, y = 0, width = 0, height = 0;  // centre and size, from his feet
};

struct CampaignArcherTuning {
    float attackPower = 1.0f;
    float moveSpeed = 3.0f;
    float timeUserMultiArrowSet = 10.0f;
    campaign::DragRules drag;

    int dotCount = 12;
    float distancePoints = 0.25f;
    float speedLerp = 1.0f;
    float dotRadius = 0.07f;
    platform::Color dotColor = platform::Color::white();
    platform::Color dotOutline = platform::Color::black();
    float dotShrink = 0.5f;
    float dotFade = 0.7f;
    bool dotsShowFall = false;  // straight along the aim; on, they bend with the arrow's fall

    float baseHealth = 100.0f;

    float offsetY = 0.5f;      // triple shot: height of the two extra aim points
    float arrowReach = 0.6f;   // from the nock to the aim point ahead of it
    float hurtFlashSeconds = 0.3f;
    platform::Color hurtFlashColor = platform::Color(1.0f, 0.3f, 0.3f);

    std::string figureName = "archer";
    float figureScale = 1.0f;

    float bodyWidth = 0.5f;
    float bodyHeight = 1.9f;
    ZoneBox head, body, legs;

    int playerLayer = 12;
    int headLayer = 13;
    int bodyLayer = 14;
    int legsLayer = 15;
    int huntSpaceLayer = 16;

    float huntSpaceWidth = 600.0f;
    float huntSpaceHeight = 120.0f;
    float huntSpaceDepth = 50.0f;  // how far behind everything the touch area lies
    float huntSpaceBehind = 20.0f;  // how far the touch area reaches back from his feet

    int hitParticleCount = 12;
    float hitParticleSpeedMin = 1.5f;
    float hitParticleSpeedMax = 4.0f;
    float hitParticleLifetime = 0.45f;
    float hitParticleSize = 0.12f;
    platform::Color hitParticleColor = platform::Color(0.8f, 0.1f, 0.1f);
    float hitParticleDirection = 135.0f;  // degrees: back and up, away from the blow
    float hitParticleSpread = 150.0f;

    CampaignArrowTuning arrow;
};

// The shipped tuning file, relative to the assets folder.
inline constexpr const char* kCampaignArcherTuningFile = "archer/campaign_archer.json";

struct CampaignArcherTuningResult {
    std::optional<CampaignArcherTuning> value;
    std::string error;  // "<file>: <field>: <problem>" when value is empty
};

// `fileName` is the name used in messages.
CampaignArcherTuningResult parseCampaignArcherTuning(const std::string& jsonText, const std::string& fileName);
CampaignArcherTuningResult loadCampaignArcherTuning(const std::filesystem::path& file);
// The shipped file, assets/archer/campaign_archer.json.
CampaignArcherTuningResult loadCampaignArcherTuning();

}  // namespace content
