#pragma once
// A carrier that patrols between two ends along one axis with an enemy riding on it;
// it stops when its rider dies. EnemyMoveLR patrols along x, EnemyMoveTB along y.

#include "platform/core/component.h"

namespace combat {

class EnemyPatrol : public platform::Component {
public:
    float rangeMoveSet = 0.0f;
    float moveSpeed = 0.0f;
    int facingDirection = 1;
    bool IsMoveLeftFirst = false;
    float rangeMoveMax = 0.0f;
    float rangeMoveMin = 0.0f;

    // Called by the enemy pool at every spawn; "left" is down for the vertical patrol.
    void SetUp(bool isMoveLeft);
    void fixedUpdate() override;
    void flip() { facingDirection = -facingDirection; }

protected:
    explicit EnemyPatrol(bool vertical) : platform::Component(platform::Tick::FixedUpdate), vertical_(vertical) {}

private:
    float coordinate() const;
    bool vertical_;
};

}  // namespace combat
