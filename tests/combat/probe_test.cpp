// The tip probe in flight: which zone wins when several overlap, damage once per continuous
// touch, helmets and shields, horses, light arrows piercing, sticking, and the flight limit.

#include "combat_world.h"

#include <cmath>

#include "combat/arrow_pooler.h"
#include "combat/campaign_enemy_arrow.h"
#include "combat/campaign_rock.h"
#include "combat/campaignplayer_arrow.h"
#include "combat/dizzy_controller.h"
#include "combat/enemy_links.h"
#include "combat/rock.h"
#include "platform/physics/collision2d.h"

namespace combattest {
namespace {

constexpr std::uint32_t kEnemyZones = bit(layer::EnemyHead) | bit(layer::EnemyBody) | bit(layer::EnemyLegs);

// A shield that only counts its blows. It needs no update of its own, hence Tick::None.
class ShieldBlows : public Component, public ShieldTarget {
public:
    ShieldBlows() : Component(Tick::None) {}
    int blows = 0;
    void TakeDamage() override { ++blows; }
};

// Keeps every damage value in order, so a test can check both the amount and the number of blows.
class HorseHealth : public Component, public HorseTarget {
public:
    HorseHealth() : Component(Tick::None) {}
    std::vector<int> hits;
    void TakeDamage(int damage) override { hits.push_back(damage); }
};

class Probes : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        // The archer stands 20 units to the left, out of reach of the arrows and enemies placed
        // near the origin.
        archer = &campaignArcher({-20, 0});
        archer->s.damage = 10.0f;
        campaignLevel(3);
    }

    // A campaign arrow whose probe sits `tip` ahead of its origin.
    CampaignplayerArrow& arrowAt(Vec2 at, Vec2 velocity = {}, float tip = 0.0f) {
        GameObject& o = engine().createObject("arrow");
        o.setLayer(layer::Arrow);
        o.transform().setPosition({at.x, at.y, 0});
        auto& body = o.addComponent<Rigidbody2D>();
        body.setGravityScale(0.0f);
        body.setVelocity(velocity);
        o.addComponent<BoxCollider2D>(Vec2{0.3f, 0.05f});
        auto& arrow = o.addComponent<CampaignplayerArrow>();
        // The eye is a child of the arrow, so the probe point moves and turns with it.
        GameObject& eye = engine().createObject("eye", &o.transform());
        eye.transform().setLocalPosition({tip, 0, 0});
        arrow.eye = &eye;
        // The probe reaches 0.1 around the eye, so an eye in the narrow gap between two zones
        // touches both at once.
        arrow.vision = 0.1f;
        // One mask per kind of target lets the arrow tell which zone it touched. All of them are
        // set before the first frame, when the probe first runs.
        arrow.HeadEnemy = bit(layer::EnemyHead);
        arrow.BodyEnemy = bit(layer::EnemyBody);
        arrow.LegsEnemy = bit(layer::EnemyLegs);
        arrow.HorseEnemy = bit(layer::Horse);
        arrow.shieldEnemy = bit(layer::Shield);
        arrow.HelmEnemy = bit(layer::Helm);
        arrow.timeDisableColliderSet = 0.1f;
        return arrow;
    }
    // Makes a target box at a world position, whatever its parent. It is a trigger, so the probe
    // can find it while the shaft passes through without a contact.
    GameObject& zoneBox(const char* name, int l, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        GameObject& o = engine().createObject(name, parent);
        o.setLayer(l);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<BoxCollider2D>(size).setTrigger(true);
        return o;
    }
    // The enemy's solid outline the arrow sticks in, narrower than its zones.
    void solidBody(Enemy& e) {
        auto& box = e.object->addComponent<BoxCollider2D>(Vec2{0.2f, 2.0f});
        (void)box;
        // A layer apart from the head, body and legs masks, so the probe never takes the solid
        // outline for a zone.
        e.object->setLayer(layer::EnemyMain);
    }

    TestCampaignArcher* archer = nullptr;
};

TEST_F(Probes, TheHeadWinsOverTheBodyAndTheBodyOverTheLegs) {
    // Two cases lie in a gap on purpose. At y = 0.85 the eye is 0.05 from both head and body, and
    // the head must win; at y = -0.25 it is 0.05 from both body and legs, and the body must win.
    struct Case {
        Vec2 eye;
        const char* zone;
    };
    // Head 0.9..1.5, body -0.2..0.8, legs -0.9..-0.3 (the enemy stands at the origin).
    const Case cases[] = {{{0, 0.85f}, "Head"}, {{0, 1.2f}, "Head"}, {{0, 0.3f}, "Body"},
                          {{0, -0.25f}, "Body"}, {{0, -0.6f}, "Legs"}};
    for (const Case& c : cases) {
        Enemy e = enemy({0, 0}, false, 1, 1.0e9f);
        // The enemy is given a frame to start before an arrow appears on it.
        frame();
        CampaignplayerArrow& arrow = arrowAt(c.eye);
        frame();
        ASSERT_EQ(e.combat->hits.size(), 1u) << c.zone;
        EXPECT_EQ(e.combat->hits[0].zone, c.zone);
        EXPECT_EQ(e.controller->attackPoint, c.zone);
        EXPECT_TRUE(arrow.IsHitEnemy);
        // The enemy and arrow are removed and a frame is run, so the next case does not find two
        // sets of zones in one place.
        engine().destroy(*e.object);
        engine().destroy(arrow.gameObject());
        frame();
    }
}

TEST_F(Probes, AnArrowDamagesOnceWhileItsTipStaysInTheZone) {
    Enemy e = enemy({0, 0}, false, 1, 1.0e9f);
    frame();
    arrowAt({0, 0.3f});
    // The arrow has no speed, so its tip stays in the body for all ten frames and the single hit
    // shows that a touch counts once.
    frame(10);
    EXPECT_EQ(e.combat->hits.size(), 1u);
}

TEST_F(Probes, AnEnemyMissileDamagesAgainOnlyAfterItsTipHasLeftTheArcher) {
    // The zone is a separate object, not a child of the archer, yet the hits are recorded on him.
    // It serves only to be touched by the probe.
    GameObject& archerBody = zoneBox("archerBody", layer::ArcherBody, {-20, 0}, {0.6f, 1.0f});
    (void)archerBody;
    frame();
    GameObject& o = engine().createObject("missile");
    o.transform().setPosition({-20, 0, 0});
    o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
    auto& missile = o.addComponent<CampaignEnemyArrow>();
    missile.vision = 0.05f;
    missile.BodyEnemy = bit(layer::ArcherBody);
    missile.attackDamage = 5.0f;
    frame(5);
    EXPECT_EQ(archer->s.hits.size(), 1u);
    EXPECT_EQ(archer->s.attackPoint, "Body");
    // Ten units away the probe touches nothing. The frame that follows clears the damage flag,
    // which must happen before the missile can hurt again.
    o.transform().setPosition({-10, 0, 0});
    frame();
    EXPECT_FALSE(missile.IsDealDamageEnemy);
    o.transform().setPosition({-20, 0.1f, 0});
    frame();
    EXPECT_EQ(archer->s.hits.size(), 2u);
}

TEST_F(Probes, AHelmetTakesThePlainArrowsOneBlowAndTheHeadBehindItStaysUnhurt) {
    Enemy e = enemy({0, 0}, false, 1, 1.0e9f);
    // The helmet spans x from -0.4 to -0.3, in front of the head. The tip at -0.5 just reaches its
    // near edge.
    zoneBox("helm", layer::Helm, {-0.35f, 1.2f}, {0.1f, 0.6f}, &e.object->transform());
    frame();
    CampaignplayerArrow& arrow = arrowAt({-0.5f, 1.2f});
    frame();
    EXPECT_TRUE(arrow.IsTouchedHelm);
    EXPECT_TRUE(arrow.IsDealDamage);
    EXPECT_TRUE(arrow.IsHitEnemy);  // the campaign arrow counts the helmet as a hit
    // The arrow is put straight into the head zone. Its blow was spent on the helmet, so three
    // frames there must add no hit.
    arrow.gameObject().transform().setPosition({0.1f, 1.2f, 0});
    frame(3);
    EXPECT_TRUE(e.combat->hits.empty());
}

TEST_F(Probes, AShieldTakesOneBlowPerFlightAndStopsTheZonesBehindIt) {
    Enemy e = enemy({0, 0}, false, 1, 1.0e9f);
    // The shield covers the same height as the body, -0.2 to 0.8, and the arrow sits inside both.
    // Had the zones been tested regardless of the shield, the enemy would be hit as well.
    GameObject& shield = zoneBox("shield", layer::Shield, {0, 0.3f}, {0.3f, 1.0f}, &e.object->transform());
    auto& blows = shield.addComponent<ShieldBlows>();
    frame();
    arrowAt({0, 0.3f});
    frame(4);
    EXPECT_EQ(blows.blows, 1);
    EXPECT_TRUE(e.combat->hits.empty());
}

TEST_F(Probes, AHorseTakesTheArchersPlainDamageOncePerTouch) {
    // The fraction is cut, so 12.9 arrives as 12. Neither the triple head damage nor a critical
    // roll applies to a horse.
    archer->s.damage = 12.9f;
    GameObject& horse = engine().createObject("horse");
    auto& health = horse.addComponent<HorseHealth>();
    // The box is a child of the horse while the health sits on the parent, so the arrow has to
    // look upwards from the collider it touched.
    zoneBox("flank", layer::Horse, {5, 0}, {1.0f, 0.6f}, &horse.transform());
    frame();
    CampaignplayerArrow& arrow = arrowAt({5, 0});
    frame(3);
    EXPECT_EQ(health.hits, (std::vector<int>{12}));
    EXPECT_TRUE(arrow.IsHitEnemy);
}

TEST_F(Probes, APlainArrowSticksInTheFirstEnemyALightArrowPiercesBoth) {
    for (bool light : {false, true}) {
        // Set before the arrow's first frame, because the arrow takes its kind when it is armed.
        archer->s.skills.IsGotPiercingArrow = light;
        Enemy first = enemy({0, 0}, false, 1, 1.0e9f);
        Enemy second = enemy({4, 0}, false, 1, 1.0e9f);
        solidBody(first);
        solidBody(second);
        frame();
        // The tip finds the zones a step before the shaft reaches the solid body.
        CampaignplayerArrow& arrow = arrowAt({-3, 0.3f}, {10, 0}, 0.15f);
        // At speed 10 and 0.02 s a frame an unstopped arrow covers 12 units, from -3 to 9, well
        // past the second enemy at 4.
        frame(60);
        EXPECT_EQ(first.combat->hits.size(), 1u) << "light " << light;
        EXPECT_EQ(second.combat->hits.size(), light ? 1u : 0u) << "light " << light;
        EXPECT_EQ(arrow.hasHit, !light);
        if (!light) {
            // A stuck arrow becomes a child of the enemy and is kinematic, so it moves along with
            // the enemy instead of by physics.
            EXPECT_EQ(arrow.transform().parent(), &first.object->transform());
            EXPECT_TRUE(arrow.rb->isKinematic());
        }
        engine().destroy(*first.object);
        engine().destroy(*second.object);
        engine().destroy(arrow.gameObject());
        frame();
    }
}

// Selecting or dropping the light arrow while an arrow flies does not change that arrow.
TEST_F(Probes, WhetherAnArrowPiercesIsTheKindItWasFiredWith) {
    for (bool light : {false, true}) {
        archer->s.skills.IsGotPiercingArrow = light;
        Enemy first = enemy({0, 0}, false, 1, 1.0e9f);
        Enemy second = enemy({4, 0}, false, 1, 1.0e9f);
        solidBody(first);
        solidBody(second);
        frame();
        CampaignplayerArrow& arrow = arrowAt({-3, 0.3f}, {10, 0}, 0.15f);
        frame();  // armed and away
        // The flag is reversed after arming but before the first enemy is reached. Reading it at
        // impact would swap the two outcomes.
        archer->s.skills.IsGotPiercingArrow = !light;
        frame(60);
        EXPECT_EQ(first.combat->hits.size(), 1u) << "fired light " << light;
        EXPECT_EQ(second.combat->hits.size(), light ? 1u : 0u) << "fired light " << light;
        EXPECT_EQ(arrow.hasHit, !light);
        engine().destroy(*first.object);
        engine().destroy(*second.object);
        engine().destroy(arrow.gameObject());
        frame();
    }
}

TEST_F(Probes, ContactsDecideOnlyWhetherTheArrowSticks) {
    struct Case {
        const char* tag;
        bool sticks;
    };
    // Unlike the enemy missiles, the archer's arrow does stick in "GroundOnSky". A helmet does not
    // hold it.
    const Case cases[] = {{"Ground", true}, {"GroundOnSky", true}, {"Enemy", true},
                          {"ShieldEnemy", true}, {"HelmEnemy", false}, {"Untagged", false}};
    for (const Case& c : cases) {
        GameObject& other = engine().createObject(c.tag);
        other.setTag(c.tag);
        auto& solid = other.addComponent<BoxCollider2D>();
        // Far from the archer and given its contact by hand, so nothing but that contact can
        // decide the result.
        CampaignplayerArrow& arrow = arrowAt({30, 30}, {3, 0});
        frame();
        Collision2D contact;
        contact.collider = &solid;
        contact.gameObject = &other;
        arrow.onCollisionEnter(contact);
        EXPECT_EQ(arrow.hasHit, c.sticks) << c.tag;
        // Comparing with the expected flag checks both directions: a sticking arrow must be
        // attached to the touched object, and any other must not be.
        EXPECT_EQ(arrow.transform().parent() == &other.transform(), c.sticks) << c.tag;
        // The collider of a stuck arrow goes off, so it causes no further contacts.
        EXPECT_EQ(arrow.gameObject().getComponent<BoxCollider2D>()->enabled(), !c.sticks) << c.tag;
        if (c.sticks) {
            EXPECT_EQ(arrow.rb->velocity(), (Vec2{0, 0})) << c.tag;
        }
    }
}

TEST_F(Probes, AStuckArrowStaysForItsTimeAndAFlyingOneForItsFlightLimit) {
    auto& poolNode = engine().createObject("ArrowPooler");
    poolNode.addComponent<ArrowPooler>();
    CampaignplayerArrow& stuck = arrowAt({40, 40});
    CampaignplayerArrow& flying = arrowAt({-40, 40}, {0.1f, 0});
    // Set before the first frame, so that arming copies the two seconds into the running timer.
    stuck.timeDestroyArrowSet = 2.0f;
    frame();
    // Sticking is set by hand, which starts the shorter countdown without needing a target.
    stuck.hasHit = true;
    frame(99);  // 2 s after sticking less a frame
    EXPECT_TRUE(stuck.gameObject().activeSelf());
    frame(2);
    EXPECT_FALSE(stuck.gameObject().activeSelf());
    // The spent arrow goes back under the pool, ready for its next turn.
    EXPECT_EQ(stuck.transform().parent(), &poolNode.transform());
    EXPECT_TRUE(flying.gameObject().activeSelf());
    // Together with the 1 + 99 + 2 frames above this makes 352, or 7.04 s, just past the limit of
    // 7.
    frame(250);  // 7 s of flight in all
    EXPECT_FALSE(flying.gameObject().activeSelf());
    EXPECT_EQ(flying.transform().parent(), &poolNode.transform());
}

TEST_F(Probes, TheNoseFollowsTheVelocity) {
    // Equal speeds to the right and upwards make an angle of 45 degrees.
    CampaignplayerArrow& arrow = arrowAt({0, 20}, {3, 3});
    frame();
    EXPECT_NEAR(arrow.transform().eulerAngles().z, 45.0f, 0.01f);
}

// However a missile was launched (an enemy bowman's shot starts with odd tilts and a half
// turn), in flight its nose points where it goes.
TEST_F(Probes, TheNosePointsAlongTheFlightWhateverTheLaunchRotation) {
    struct Case {
        Vec3 launchEuler;
        Vec2 velocity;
    };
    // The cases mix plain and tilted launches with flights to the left, downwards and steeply up,
    // so a leftover tilt or half turn would show in the nose direction.
    const Case cases[] = {
        {{0, 0, 0}, {3, 3}},
        {{-5, 3, 180}, {-5, 3}},
        {{0, 180, 0}, {-4, -1}},
        {{12, -7, 200}, {-2, 6}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // Each arrow stands 10 units further on, so the ones left from earlier cases stay out of
        // its way.
        CampaignplayerArrow& arrow = arrowAt({x += 10.0f, 20}, c.velocity);
        arrow.transform().setEulerAngles(c.launchEuler);
        frame();
        // Directions are compared instead of angles, because different Euler angles can describe
        // the same rotation. For a velocity of (-5, 3) the speed is about 5.83 and the nose must
        // point to about (-0.857, 0.514).
        const Vec3 nose = arrow.transform().right();
        const float speed = std::sqrt(c.velocity.x * c.velocity.x + c.velocity.y * c.velocity.y);
        EXPECT_NEAR(nose.x, c.velocity.x / speed, 1e-3f) << c.launchEuler.z;
        EXPECT_NEAR(nose.y, c.velocity.y / speed, 1e-3f) << c.launchEuler.z;
    }
}

class Rocks : public CombatWorld {};

TEST_F(Rocks, ARockBreaksOnTheArcherAndMakesHimDizzyAndOnTheGroundWithoutEffect) {
    for (bool onArcher : {true, false}) {
        GameObject& target = engine().createObject(onArcher ? "archer" : "ground");
        target.setTag(onArcher ? "Player" : "Ground");
        auto& dizzy = target.addComponent<DizzyController>();
        dizzy.timeDizzySet = dizzy.timeDizzy = 1.0f;
        auto& solid = target.addComponent<BoxCollider2D>();
        GameObject& o = engine().createObject("rock");
        o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
        o.addComponent<BoxCollider2D>();
        auto& rock = o.addComponent<CampaignRock>();
        rock.brokenRock = markerTemplate("pieces");
        frame();
        EXPECT_FALSE(o.getComponent<BoxCollider2D>()->enabled());  // clears its thrower first
        // The collider comes back on after a short delay. The contact is handed over only then, as
        // it would come in play.
        frame(5);
        EXPECT_TRUE(o.getComponent<BoxCollider2D>()->enabled());
        Collision2D contact;
        contact.collider = &solid;
        contact.gameObject = &target;
        rock.onCollisionEnter(contact);
        frame();
        // The count adds up over the loop: the pieces from the archer's pass are still there when
        // the ground pass adds its own, hence 1 and then 2.
        EXPECT_EQ(countMarkers("pieces"), onArcher ? 1 : 2);
        // Either flag counts as dizzy, so the ground case passes only if both are still false.
        EXPECT_EQ(dizzy.IsDizzy || dizzy.wasCreateDizzy, onArcher);
        EXPECT_EQ(engine().find("rock"), nullptr);
    }
}

TEST_F(Rocks, OnlyAnInfinityRockBreaksUnderTheArchersArrow) {
    for (bool campaignRock : {false, true}) {
        GameObject& o = engine().createObject("rock");
        o.setTag("Rock");
        auto& solid = o.addComponent<BoxCollider2D>();
        if (campaignRock) {
            o.addComponent<CampaignRock>().brokenRock = markerTemplate("pieces");
        } else {
            o.addComponent<Rock>().brokenRock = markerTemplate("pieces");
        }
        GameObject& a = engine().createObject("arrow");
        a.addComponent<Rigidbody2D>().setGravityScale(0.0f);
        auto& arrow = a.addComponent<CampaignplayerArrow>();
        frame();
        Collision2D contact;
        contact.collider = &solid;
        contact.gameObject = &o;
        arrow.onCollisionEnter(contact);
        frame();
        // True for both kinds only if the infinity rock is gone and the campaign rock is still
        // there.
        EXPECT_EQ(engine().find("rock") == nullptr, !campaignRock);
        EXPECT_FALSE(arrow.hasHit);
        engine().destroy(a);
        // The infinity rock has already been destroyed, so the reference o may be used only while
        // a rock can still be found by name.
        if (engine().find("rock")) engine().destroy(o);
        frame();
    }
}

}  // namespace
}  // namespace combattest
