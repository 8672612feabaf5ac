// What enemy missiles do on contact (stick, break, blades that stop turning), and the
// archer's arrow trails per special arrow.

#include "combat_world.h"

#include "combat/arrow_pooler.h"
#include "combat/axe.h"
#include "combat/campaign_axe.h"
#include "combat/campaign_javelin.h"
#include "combat/campaignplayer_arrow.h"
#include "combat/if_enemy_arrow.h"
#include "combat/if_player_arrow.h"
#include "combat/javelin.h"
#include "platform/physics/collision2d.h"

namespace combattest {
namespace {

class MissileContacts : public CombatWorld {
protected:
    // Every missile and every touched object stands on its own, far from the others, so only
    // the contacts a test hands over reach them.
    Vec3 nextPlace() { return {50.0f * static_cast<float>(++placed_), 0.0f, 0.0f}; }
    // Raised before use, so the first object stands at x = 50, the second at 100, and no place is
    // given out twice in a test.
    int placed_ = 0;

    // Gives every missile type the same parts: a body, a box, a circle and a child blade. The
    // script is added last, once these parts exist.
    template <class Missile>
    Missile& missile() {
        GameObject& o = engine().createObject("missile");
        o.transform().setPosition(nextPlace());
        o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
        o.addComponent<BoxCollider2D>();
        o.addComponent<CircleCollider2D>();
        GameObject& blade = engine().createObject("blade", &o.transform());
        // Ten degrees a frame, so three frames of flight turn the blade by 30.
        blade.addComponent<AxeChild>().speedRotate = 10.0f;
        return o.addComponent<Missile>();
    }
    // Makes a contact by hand for onCollisionEnter. The touched object belongs to the engine, so
    // the pointers in the returned contact stay valid after this function ends.
    Collision2D touch(const char* tag) {
        GameObject& other = engine().createObject(tag);
        other.transform().setPosition(nextPlace());
        other.setTag(tag);
        Collision2D c;
        c.collider = &other.addComponent<BoxCollider2D>();
        c.gameObject = &other;
        return c;
    }
};

// Tags must match exactly: "GroundOnSky" and "HelmPlayer" do not stop these missiles, although
// "Ground" and "Player" do.
TEST_F(MissileContacts, MissilesStickInTheGroundAndTheArcherOnly) {
    struct Case {
        const char* tag;
        bool sticks;
    };
    const Case cases[] = {{"Ground", true}, {"Player", true}, {"HelmPlayer", false}, {"GroundOnSky", false},
                          {"Enemy", false}};
    for (const Case& c : cases) {
        // Taking the common base by reference lets one check serve all six missile types.
        auto check = [&](ArrowInfinity& m, const char* kind) {
            // The frame lets the new missile start up before the contact reaches it.
            frame();
            m.onCollisionEnter(touch(c.tag));
            EXPECT_EQ(m.hasHit, c.sticks) << kind << " on " << c.tag;
        };
        check(missile<IfEnemyArrow>(), "arrow");
        check(missile<CampaignEnemyArrow>(), "campaign arrow");
        check(missile<Javelin>(), "javelin");
        check(missile<CampaignJavelin>(), "campaign javelin");
        check(missile<Axe>(), "axe");
        check(missile<CampaignAxe>(), "campaign axe");
    }
}

TEST_F(MissileContacts, AnAxeSpinsUntilItStrikesThenItsCircleGoesOff) {
    for (bool campaign : {false, true}) {
        // Both branches are cast to the base, because the conditional needs one common type for
        // the two axe classes.
        ArrowInfinity& axe = campaign ? static_cast<ArrowInfinity&>(missile<CampaignAxe>())
                                      : static_cast<ArrowInfinity&>(missile<Axe>());
        auto* blade = axe.gameObject().getComponentInChildren<AxeChild>();
        frame(3);
        EXPECT_NEAR(blade->transform().localEulerAngles().z, 30.0f, 1e-3f);
        EXPECT_TRUE(axe.gameObject().getComponent<CircleCollider2D>()->enabled());
        axe.onCollisionEnter(touch("Ground"));
        EXPECT_TRUE(blade->IsHit);
        EXPECT_FALSE(axe.gameObject().getComponent<CircleCollider2D>()->enabled());
        // Three more turning frames would bring the blade to 60 degrees, so an angle still at 30
        // proves that it has stopped.
        frame(3);
        EXPECT_NEAR(blade->transform().localEulerAngles().z, 30.0f, 1e-3f);
        // Armed again: the blade turns and the circle is back.
        axe.Setup();
        EXPECT_FALSE(blade->IsHit);
        EXPECT_TRUE(axe.gameObject().getComponent<CircleCollider2D>()->enabled());
        EXPECT_FALSE(axe.hasHit);
    }
}

TEST_F(MissileContacts, ASpentAxeGoesToTheTopOfTheSceneNotUnderThePool) {
    GameObject& poolNode = engine().createObject("ArrowPooler");
    poolNode.addComponent<ArrowPooler>();
    Axe& axe = missile<Axe>();
    // The axe starts as a child of the pool, so that having no parent at the end proves it was
    // moved out.
    axe.transform().setParent(&poolNode.transform());
    frame();
    axe.onCollisionEnter(touch("Ground"));
    // At 0.02 s a frame this is just over two seconds after the strike.
    frame(101);
    EXPECT_FALSE(axe.gameObject().activeSelf());
    EXPECT_EQ(axe.transform().parent(), nullptr);
}

class Trails : public CombatWorld {};

TEST_F(Trails, TheArrowCarriesTheTrailOfTheSpecialArrowInForceAndDropsItNextFlight) {
    auto& archer = campaignArcher();
    GameObject& o = engine().createObject("arrow");
    o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
    auto& arrow = o.addComponent<CampaignplayerArrow>();
    arrow.particleFire = markerTemplate("fireTrail");
    arrow.particlePoison = markerTemplate("poisonTrail");
    arrow.particleIce = markerTemplate("iceTrail");
    // The skill is set before the first frame, because that is when the arrow reads it and takes
    // on its trail.
    archer.s.skills.IsGotFireSkill = true;
    frame();  // armed when the scene starts
    EXPECT_EQ(countMarkers("fireTrail"), 1);
    // The trail is the arrow's only child, so the child count also shows whether an old trail was
    // left behind.
    ASSERT_EQ(o.transform().childCount(), 1u);
    archer.s.skills = {};
    archer.s.skills.IsGotIceSkill = true;
    // Arming again replaces the trail: the fire one must be gone, not merely joined by the ice
    // one.
    arrow.Setup();
    frame();
    EXPECT_EQ(countMarkers("fireTrail"), 0);
    EXPECT_EQ(countMarkers("iceTrail"), 1);
    archer.s.skills = {};
    // With no kind in force, Setup removes the old trail and adds none.
    arrow.Setup();
    frame();
    EXPECT_EQ(o.transform().childCount(), 0u);
}

}  // namespace
}  // namespace combattest
