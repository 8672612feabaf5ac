#pragma once
// A value bar (health, experience, a boss's life): a current and a maximum value, a fill
// image that follows the value smoothly, and a text of the value, a slash and the maximum.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace shell {

class Stat : public platform::Component {
public:
    Stat() : platform::Component(platform::Tick::Update) {}

    float maxStat = 0.0f;
    float currentStat = 0.0f;
    platform::Ref<platform::ui::Image> img;  // the fill, taken from this object at scene start
    platform::Ref<platform::ui::Label> txtStat;
    float speedFillAmount = 1.0f;  // share of the way the fill moves per second

    void SetMaxStat(float value);
    float GetMaxStat() const { return maxStat; }
    void SetCurrentStat(float value);
    float GetCurrentStat() const { return currentStat; }
    // The text shows the values as given, before the current one is clamped to the maximum.
    void SetStats(float current, float max);

    void start() override;
    void update() override;

private:
    float target() const;
    void writeText(float current, float max);
};

}  // namespace shell
