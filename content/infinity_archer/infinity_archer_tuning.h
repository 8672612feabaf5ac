#pragma once
// The infinity archer's designer numbers, read from assets/infinity/archer.json: his walk,
// shot and revival times, the drag that aims, his starting stats, the aim dots, the triple
// shot's spread and the arrows' bounce, the revival shield, dizziness, the wheel's prize label
// and his heal glow and walking dust. (His figure, zones, layers and arrow shape are the
// campaign archer's, from assets/archer/campaign_archer.json.) A bad file gives a message
// naming the file and the field.

#include "infinity/archer/aim_rules.h"
#include "platform/core/color.h"

#include <filesystem>
#include <optional>
#include <string>

namespace content {

struct InfinityArcherStartStats {
    float healthPerLevel = 60.0f;
    int level = 0;
    float cooldownTime = 0.5f;
    float healRegen = 1.0f;
    float attackDamagePerLevel = 15.0f;
    float critChance = 10.0f;
    float critDamageSet = 150.0f;
    float headShotDamageSet = 200.0f;
    float reduceDamage = 0.0f;
    float percenMaximumHealth = 0.0f;
    float percenAttackDamageBonus = 0.0f;
};

struct InfinityArcherTuning {
    float moveSpeed = 5.0f;
    float forceShoot = 1.2f;
    float timeDie = 2.0f;
    float timereborn = 2.0f;
    float timeProtectedRebornSet = 4.0f;
    float lowHealthShare = 0.3f;
    infinity::AimRules aim;
    InfinityArcherStartStats stat;

    int numberOfPoint = 12;
    float distancePoints = 0.25f;
    float speedLerp = 1.0f;

    float offsetY = 0.45f;
    float arrowBounciness = 0.6f;
    float protectionRadius = 0.92f;
    float dizzySeconds = 1.5f;

    float spinLabelMoveSpeed = 1.5f;
    float spinLabelDisappearTimer = 1.2f;
    float spinLabelHeight = 2.6f;
    float spinLabelIconSize = 0.55f;
    float spinLabelTextSize = 0.5f;
    platform::Color spinLabelTextColor = platform::Color::white();

    int healGlowCount = 16;
    float healGlowLifetime = 0.6f;
    float healGlowSize = 0.14f;
    float healGlowSpeed = 1.2f;
    platform::Color healGlowColor = platform::Color::white();

    float dustRate = 14.0f;
    float dustLifetime = 0.5f;
    float dustSize = 0.12f;
    platform::Color dustColor = platform::Color::white();
};

// The shipped tuning file, relative to the assets folder.
inline constexpr const char* kInfinityArcherTuningFile = "infinity/archer.json";

struct InfinityArcherTuningResult {
    std::optional<InfinityArcherTuning> value;
    std::string error;  // "<file>: <field>: <problem>" when value is empty
};

InfinityArcherTuningResult parseInfinityArcherTuning(const std::string& jsonText, const std::string& fileName);
InfinityArcherTuningResult loadInfinityArcherTuning(const std::filesystem::path& file);
InfinityArcherTuningResult loadInfinityArcherTuning();

}  // namespace content
