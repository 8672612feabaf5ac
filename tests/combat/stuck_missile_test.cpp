// A missile that sticks stands still in what it struck: no drift and no turning, even when
// its body was spinning freely in flight.

#include "combat_world.h"

#include "combat/campaign_enemy_arrow.h"
#include "combat/campaign_javelin.h"
#include "combat/campaignplayer_arrow.h"
#include "combat/if_enemy_arrow.h"
#include "combat/if_player_arrow.h"
#include "combat/javelin.h"
#include "platform/physics/collision2d.h"

#include <functional>

namespace combattest {
namespace {

// Builds the two sides of a hit, a missile and the thing it strikes, and puts every object at a
// place of its own so that the hits come from the test and not from the physics step.
class StuckMissiles : public CombatWorld {
public:
    // The counter goes up before it is used, so the places run 50, 100, 150 and so on along x,
    // shared by missiles and struck objects.
    Vec3 nextPlace() { return {50.0f * static_cast<float>(++placed_), 0.0f, 0.0f}; }
    int placed_ = 0;

    template <class Missile>
    ArrowInfinity& missile() {
        // The body and the collider are added before the missile component. Components on an
        // active object awake as soon as they are added, so a missile that looks for its body in
        // awake finds it.
        GameObject& o = engine().createObject("missile");
        o.transform().setPosition(nextPlace());
        o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
        o.addComponent<BoxCollider2D>();
        return o.addComponent<Missile>();
    }
    Collision2D touch(const char* tag) {
        GameObject& other = engine().createObject(tag);
        other.transform().setPosition(nextPlace());
        other.setTag(tag);
        // Only the collider and the object are filled in, and both point into objects the engine
        // owns, so the returned copy stays usable. Missile code run by this test must not rely on
        // other collision data.
        Collision2D c;
        c.collider = &other.addComponent<BoxCollider2D>();
        c.gameObject = &other;
        return c;
    }
};

TEST_F(StuckMissiles, AFreelySpinningMissileStopsTurningWhenItSticks) {
    struct Case {
        const char* what;
        std::function<ArrowInfinity&(StuckMissiles&)> make;
        const char* struck;
    };
    const Case cases[] = {
        {"campaign arrow in an enemy", [](StuckMissiles& t) -> ArrowInfinity& { return t.missile<CampaignplayerArrow>(); }, "Enemy"},
        {"campaign arrow in the ground", [](StuckMissiles& t) -> ArrowInfinity& { return t.missile<CampaignplayerArrow>(); }, "Ground"},
        {"infinity arrow in an enemy", [](StuckMissiles& t) -> ArrowInfinity& { return t.missile<IfPlayerArrow>(); }, "Enemy"},
        {"enemy arrow in the archer", [](StuckMissiles& t) -> ArrowInfinity& { return t.missile<IfEnemyArrow>(); }, "Player"},
        {"campaign enemy arrow in the ground", [](StuckMissiles& t) -> ArrowInfinity& { return t.missile<CampaignEnemyArrow>(); }, "Ground"},
        {"javelin in the ground", [](StuckMissiles& t) -> ArrowInfinity& { return t.missile<Javelin>(); }, "Ground"},
        {"campaign javelin in the archer", [](StuckMissiles& t) -> ArrowInfinity& { return t.missile<CampaignJavelin>(); }, "Player"},
    };
    for (const Case& c : cases) {
        ArrowInfinity& m = c.make(*this);
        frame();
        auto* body = m.gameObject().getComponent<Rigidbody2D>();
        body->setAngularVelocity(540.0f);
        frame(2);
        // The callback is called directly, with the tag choosing how the missile reacts. The
        // earlier frames let it start and spin first.
        m.onCollisionEnter(touch(c.struck));
        ASSERT_TRUE(m.hasHit) << c.what;
        EXPECT_EQ(body->angularVelocity(), 0.0f) << c.what;
        // The pose is taken after the hit, so whatever the missile does to its own place while
        // sticking is allowed. Only movement in the following 50 frames fails the test.
        const Vec3 stuckAt = m.transform().position();
        const float angle = m.transform().eulerAngles().z;
        frame(50);
        EXPECT_NEAR(m.transform().eulerAngles().z, angle, 1e-3f) << c.what << " keeps turning in what it struck";
        EXPECT_NEAR((m.transform().position() - stuckAt).length(), 0.0f, 1e-4f) << c.what;
    }
}

}  // namespace
}  // namespace combattest
