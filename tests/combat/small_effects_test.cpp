// The small effect parts: the archer's dizziness, self-removing particles, trails that turn
// with their flight, and the infinity archer's particle points.

#include "combat_world.h"

#include "combat/dizzy_controller.h"
#include "combat/particle_controller.h"
#include "combat/particle_move.h"
#include "combat/particle_player_controller.h"

namespace combattest {
namespace {

// This fixture adds nothing to CombatWorld. It gives these tests their own suite name, and each
// test still gets a fresh fixture object.
class SmallEffects : public CombatWorld {};

TEST_F(SmallEffects, DizzinessShowsItsParticleOnceAndEndsAfterItsTime) {
    GameObject& archer = engine().createObject("archer");
    auto& dizzy = archer.addComponent<DizzyController>();
    // Both fields are set because timeDizzy is the running countdown and timeDizzySet is the value
    // it returns to, which is why 0.5 is expected again once the dizziness ends.
    dizzy.timeDizzySet = dizzy.timeDizzy = 0.5f;
    dizzy.dizzyPlayer = markerTemplate("stars");
    GameObject& over = engine().createObject("overHead", &archer.transform());
    over.transform().setLocalPosition({0, 2, 0});
    dizzy.dizzyTF = &over;
    dizzy.IsDizzy = true;
    frame(10);
    EXPECT_EQ(countMarkers("stars"), 1);
    // The archer stands at the origin, so the overHead child at local height 2 puts the stars at
    // world (0, 2, 0).
    EXPECT_EQ(engine().find("stars")->transform().position(), (Vec3{0, 2, 0}));
    EXPECT_TRUE(dizzy.IsDizzy);
    frame(16);
    EXPECT_FALSE(dizzy.IsDizzy);
    EXPECT_FLOAT_EQ(dizzy.timeDizzy, 0.5f);
    dizzy.IsDizzy = true;  // a second rock: a fresh particle
    frame();
    // The count is 2 because the marker from the first bout is still in the scene. Ending the
    // dizziness does not remove it.
    EXPECT_EQ(countMarkers("stars"), 2);
}

TEST_F(SmallEffects, AParticleRemovesItselfAfterItsTime) {
    GameObject& o = engine().createObject("spark");
    o.addComponent<ParticleController>().timeDestroySet = 0.1f;
    // The Ref turns false once its object is destroyed, so the test can ask about the particle's
    // life without touching the plain reference o after removal.
    Ref<GameObject> handle(&o);
    frame(5);
    EXPECT_TRUE(handle);
    frame(2);
    EXPECT_FALSE(handle);
}

TEST_F(SmallEffects, ATrailTurnsWithItsParentsFlight) {
    GameObject& arrow = engine().createObject("arrow");
    arrow.addComponent<Rigidbody2D>().setGravityScale(0.0f);
    arrow.getComponent<Rigidbody2D>()->setVelocity({0, 4});
    GameObject& trail = engine().createObject("trail", &arrow.transform());
    trail.addComponent<ParticleMove>();
    frame();
    // A velocity of (0, 4) points straight up, which is a turn of 90 degrees about z. Gravity is
    // off, so the flight keeps that velocity.
    EXPECT_NEAR(trail.transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(SmallEffects, TheInfinityArchersParticlesAppearAtTheirPoints) {
    GameObject& archer = engine().createObject("archer");
    archer.transform().setPosition({2, 0, 0});
    auto& points = archer.addComponent<ParticlePlayerController>();
    points.particleMove = markerTemplate("dust");
    points.particleHealth = markerTemplate("glow");
    GameObject& feet = engine().createObject("feet", &archer.transform());
    feet.transform().setLocalPosition({0, -1, 0});
    points.PMove = &feet;
    points.CreateParticleMove();
    points.CreateParticleHealth();
    GameObject* dust = engine().find("dust");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->transform().parent(), &archer.transform());
    EXPECT_EQ(dust->transform().position(), (Vec3{2, -1, 0}));
    // An angle of -120 may be read back as -120 or as 240. Adding 360 and taking the remainder
    // turns both into 240.
    EXPECT_NEAR(std::fmod(dust->transform().eulerAngles().y + 360.0f, 360.0f), 240.0f, 1e-3f);  // -120 degrees
    EXPECT_EQ(engine().find("glow")->transform().position(), (Vec3{2, 0, 0}));
}

}  // namespace
}  // namespace combattest
