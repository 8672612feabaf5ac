// Trigger pairs of kinematic bodies with kinematic and static ones, which the world finds
// itself (Box2D pairs only dynamic bodies): after every step the pairs touching are exactly
// those that testing every trigger on a body that is not dynamic against every other shape
// in the world finds, and each pair that is new is told once to both sides.

#include "physics_scene.h"
#include "world_probe.h"

#include "platform/physics/fixed_joint2d.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace physicstest;

namespace {

using Pair = std::pair<const Collider2D*, const Collider2D*>;

Pair ordered(const Collider2D* a, const Collider2D* b) { return a < b ? Pair{a, b} : Pair{b, a}; }
const Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<const Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool weldedApart(const b2Body* a, const b2Body* b) {
    for (const b2JointEdge* j = a->GetJointList(); j; j = j->next) {
        if (j->other == b && !j->joint->GetCollideConnected()) return true;
    }
    return false;
}

// The reference: every trigger on a body that is not dynamic against every other fixture
// of the world, no broad phase, plus the contacts Box2D keeps for pairs with a dynamic side.
std::set<Pair> allPairsSearch(PhysicsWorld& world) {
    b2World& box2d = PhysicsWorldProbe::box2d(world);
    std::vector<const b2Fixture*> fixtures;
    for (const b2Body* b = box2d.GetBodyList(); b; b = b->GetNext()) {
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    }
    std::set<Pair> pairs;
    for (const b2Fixture* trigger : fixtures) {
        const b2Body* body = trigger->GetBody();
        if (!trigger->IsSensor() || body->GetType() == b2_dynamicBody) continue;
        for (const b2Fixture* other : fixtures) {
            const b2Body* otherBody = other->GetBody();
            if (otherBody == body || otherBody->GetType() == b2_dynamicBody) continue;
            if (body->GetType() != b2_kinematicBody && otherBody->GetType() != b2_kinematicBody) continue;
            const Collider2D* a = colliderOf(trigger);
            const Collider2D* b = colliderOf(other);
            if (!world.layersCollide(a->gameObject().layer(), b->gameObject().layer())) continue;
            if (weldedApart(body, otherBody)) continue;
            if (!b2TestOverlap(trigger->GetShape(), 0, other->GetShape(), 0, body->GetTransform(), otherBody->GetTransform())) {
                continue;
            }
            pairs.insert(ordered(a, b));
        }
    }
    for (b2Contact* c = box2d.GetContactList(); c; c = c->GetNext()) {
        if (c->IsTouching()) pairs.insert(ordered(colliderOf(c->GetFixtureA()), colliderOf(c->GetFixtureB())));
    }
    return pairs;
}

// A field of colliders, stepped and checked against the reference after every step.
struct Field {
    Scene scene;
    std::vector<Collider2D*> colliders;
    std::vector<GameObject*> listeners;  // objects with an event log
    std::map<std::string, GameObject*> named;  // every object made here, switched off or not

    GameObject& operator[](const std::string& name) { return *named.at(name); }
    Collider2D& collider(const std::string& name) { return *named.at(name)->getComponent<Collider2D>(); }

    // A body with trigger zones as child objects, each {centre, size, layer}.
    struct Zone {
        Vec2 centre;
        Vec2 size;
        int layer = 0;
    };
    GameObject& zoned(const std::string& name, Vec2 at, BodyType type, const std::vector<Zone>& zones, Vec2 velocity = {}) {
        GameObject& o = scene.object(name, at);
        named[name] = &o;
        auto& rb = o.addComponent<Rigidbody2D>(type);
        rb.setVelocity(velocity);
        for (std::size_t i = 0; i < zones.size(); ++i) {
            GameObject& z = scene.engine.createObject(name + "." + std::to_string(i), &o.transform());
            named[z.name()] = &z;
            z.setLayer(zones[i].layer);
            z.transform().setLocalPosition({zones[i].centre.x, zones[i].centre.y, 0.0f});
            auto& box = z.addComponent<BoxCollider2D>(zones[i].size);
            box.setTrigger(true);
            colliders.push_back(&box);
            listen(z);
        }
        return o;
    }
    // A collider on the object itself: a body of the given type, or none (static).
    BoxCollider2D& box(const std::string& name, Vec2 at, Vec2 size, bool trigger, int layer = 0,
                       std::optional<BodyType> type = std::nullopt, Vec2 velocity = {}) {
        GameObject& o = scene.object(name, at, layer);
        named[name] = &o;
        if (type) o.addComponent<Rigidbody2D>(*type).setVelocity(velocity);
        auto& c = o.addComponent<BoxCollider2D>(size);
        c.setTrigger(trigger);
        colliders.push_back(&c);
        listen(o);
        return c;
    }
    void listen(GameObject& o) {
        o.addComponent<EventLog>();
        listeners.push_back(&o);
    }
};

// Who hears of a collider's new pair: its object and its body's object.
std::vector<const GameObject*> receivers(const Collider2D& c) {
    std::vector<const GameObject*> out{&c.gameObject()};
    if (const Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject()) out.push_back(&rb->gameObject());
    return out;
}

std::string describe(const Pair& p) { return p.first->gameObject().name() + " / " + p.second->gameObject().name(); }

// Steps a field that has not stepped yet, comparing the world with the reference after each
// step; returns the most pairs that touched at once.
std::size_t stepAndCompare(Field& field, int steps, const std::function<void(Field&, int)>& before) {
    std::set<Pair> was;  // before the first step nothing touches
    std::size_t most = 0;
    for (int step = 0; step < steps; ++step) {
        if (before) before(field, step);
        std::map<const GameObject*, std::size_t> heard;
        for (const GameObject* o : field.listeners) heard[o] = o->getComponent<EventLog>()->triggers.size();

        field.scene.step();
        const std::set<Pair> now = allPairsSearch(field.scene.physics);
        SCOPED_TRACE("after step " + std::to_string(step + 1));

        for (std::size_t i = 0; i < field.colliders.size(); ++i) {
            for (std::size_t j = i + 1; j < field.colliders.size(); ++j) {
                const Pair p = ordered(field.colliders[i], field.colliders[j]);
                EXPECT_EQ(PhysicsWorldProbe::touching(field.scene.physics, *p.first, *p.second), now.contains(p))
                    << describe(p);
            }
        }
        std::map<const GameObject*, std::multiset<std::string>> expected;
        for (const Pair& p : now) {
            if (was.contains(p)) continue;
            for (const GameObject* r : receivers(*p.first)) expected[r].insert(p.second->gameObject().name());
            for (const GameObject* r : receivers(*p.second)) expected[r].insert(p.first->gameObject().name());
        }
        for (GameObject* o : field.listeners) {
            const auto& log = o->getComponent<EventLog>()->triggers;
            const std::multiset<std::string> told(log.begin() + static_cast<long>(heard[o]), log.end());
            EXPECT_EQ(told, expected[o]) << o->name();
        }
        most = std::max(most, now.size());
        was = now;
    }
    return most;
}

struct Layout {
    const char* name = "";
    std::function<void(Field&)> build = {};
    int steps = 3;
    std::function<void(Field&, int)> beforeStep = {};  // changes made before a step, by its number
    bool meets = true;                                 // some pair touches at some step
};

const Field::Zone kHead{{0.0f, 1.7f}, {0.4f, 0.4f}, 8};
const Field::Zone kBody{{0.0f, 1.1f}, {0.5f, 0.8f}, 9};
const Field::Zone kLegs{{0.0f, 0.4f}, {0.4f, 0.8f}, 10};

// A soldier-like body: head, body and legs zones.
GameObject& soldier(Field& f, const std::string& name, Vec2 at, Vec2 velocity = {}) {
    return f.zoned(name, at, BodyType::Kinematic, {kHead, kBody, kLegs}, velocity);
}

void overlapping(Field& f) {
    soldier(f, "a", {0, 0});
    soldier(f, "b", {0.2f, 0.1f});
}

void touchingEdges(Field& f) {
    // Boxes whose sides lie on one line, side by side, one on top of the other, corner to corner.
    f.zoned("a", {0, 0}, BodyType::Kinematic, {{{0, 0}, {1, 1}, 0}});
    f.zoned("right", {1, 0}, BodyType::Kinematic, {{{0, 0}, {1, 1}, 0}});
    f.zoned("above", {0, 1}, BodyType::Kinematic, {{{0, 0}, {1, 1}, 0}});
    f.zoned("corner", {2, 1}, BodyType::Kinematic, {{{0, 0}, {1, 1}, 0}});
    f.box("wall", {-1, 0}, {1, 1}, false);  // static and solid, sharing a side with a
}

void nearlyTouching(Field& f) {
    f.zoned("a", {0, 0}, BodyType::Kinematic, {{{0, 0}, {1, 1}, 0}});
    f.zoned("b", {1.03f, 0}, BodyType::Kinematic, {{{0, 0}, {1, 1}, 0}});     // apart
    f.zoned("c", {-1.001f, 0}, BodyType::Kinematic, {{{0, 0}, {1, 1}, 0}});  // within Box2D's skin
}

void nested(Field& f) {
    f.zoned("big", {0, 0}, BodyType::Kinematic, {{{0, 0}, {4, 4}, 0}});
    f.zoned("small", {0.5f, -0.5f}, BodyType::Kinematic, {{{0, 0}, {0.5f, 0.5f}, 0}});
    f.box("area", {0, 0}, {6, 6}, true);  // a static area around both
}

void disjoint(Field& f) {
    soldier(f, "a", {-5, 0});
    soldier(f, "b", {5, 0});
    f.box("area", {0, 0}, {1, 1}, true);
}

void manyZonesOnOneBody(Field& f) {
    std::vector<Field::Zone> zones;
    for (int i = 0; i < 8; ++i) zones.push_back({{0.3f * static_cast<float>(i), 0.0f}, {0.5f, 0.5f}, 0});
    f.zoned("comb", {0, 0}, BodyType::Kinematic, zones);  // its own zones overlap: never a pair
    f.zoned("other", {1.0f, 0.1f}, BodyType::Kinematic, {{{0, 0}, {0.6f, 0.6f}, 0}, {{0.4f, 0}, {0.6f, 0.6f}, 0}});
}

void layersMasked(Field& f) {
    f.scene.physics.setLayersCollide(8, 8, false);   // heads pass through heads
    f.scene.physics.setLayersCollide(9, 10, false);  // bodies through legs
    soldier(f, "a", {0, 0});
    soldier(f, "b", {0.1f, 0});
    f.box("stop", {0, 1}, {1, 3}, true, 10);
    f.scene.physics.setLayersCollide(10, 10, false);  // ... and legs through the stop area
}

void sidesOfEveryKind(Field& f) {
    f.box("ground", {0, -0.5f}, {20, 1}, false);                          // static, solid
    f.box("stopPoint", {3, 1}, {0.5f, 4}, true);                          // static trigger
    f.box("post", {-2, 1}, {0.2f, 2}, false, 0, BodyType::Kinematic);     // kinematic, solid
    f.box("sign", {-2, 2}, {1, 0.5f}, true, 0, BodyType::Static);         // a static body's trigger
    f.box("plank", {6, 0.2f}, {1, 0.2f}, false, 0, BodyType::Kinematic);  // two solids never pair here
    f.box("crate", {6, 0.2f}, {0.5f, 0.5f}, false, 0, BodyType::Kinematic);
    soldier(f, "walker", {-4, 0}, {4, 0});
    soldier(f, "other", {6, 0}, {-4, 0});
}

void welded(Field& f) {
    GameObject& a = soldier(f, "a", {0, 0});
    GameObject& b = soldier(f, "b", {0.2f, 0});
    GameObject& c = soldier(f, "c", {0.3f, 0});
    a.addComponent<FixedJoint2D>().setConnectedBody(b.getComponent<Rigidbody2D>());  // a and b never meet
    auto& touchy = a.addComponent<FixedJoint2D>();
    touchy.setConnectedBody(c.getComponent<Rigidbody2D>());
    touchy.setEnableCollision(true);  // a and c do
}

void movingInAndOut(Field& f) {
    soldier(f, "left", {-3, 0}, {6, 0});
    soldier(f, "right", {3, 0}, {-6, 0});
    soldier(f, "faller", {0, 4}, {0, -5});
    f.box("area", {0, 1}, {0.5f, 0.5f}, true);
}

void switchable(Field& f) {
    soldier(f, "a", {0, 0});
    soldier(f, "b", {0.1f, 0.05f});
    f.box("area", {0, 1}, {2, 3}, true);
}

void switchOffAndOn(Field& f, int step) {
    if (step == 2) f.collider("b.0").setEnabled(false);
    if (step == 4) f.collider("b.0").setEnabled(true);  // enters again
    if (step == 6) f.collider("area").setEnabled(false);
    if (step == 7) f["b"].setActive(false);
    if (step == 9) {
        f.collider("area").setEnabled(true);
        f["b"].setActive(true);
    }
}

void withADynamicBody(Field& f) {
    soldier(f, "a", {0, 0});
    f.box("ball", {0.1f, 1.0f}, {0.3f, 0.3f}, true, 0, BodyType::Dynamic);  // Box2D's own pairs
    f.box("area", {0, 1}, {1, 1}, true);
}

// A crowd on layers that pass through one another, as the game's soldiers stand: head, body
// and legs zones never meet among themselves, only the ground, an archer's zones and the areas.
constexpr int kArcherHead = 12, kArcherBody = 13, kGroundLayer = 18;

void soldiersPassThroughSoldiers(Field& f) {
    for (int a : {kHead.layer, kBody.layer, kLegs.layer}) {
        for (int b : {kHead.layer, kBody.layer, kLegs.layer}) f.scene.physics.setLayersCollide(a, b, false);
    }
}

// An archer standing still (kinematic, as when he fights), a ground and a stop area, and
// `count` soldiers from x = 2 on, `spacing` apart, walking left into him.
void crowdBeforeAnArcher(Field& f, int count, float spacing) {
    soldiersPassThroughSoldiers(f);
    f.box("ground", {0, -0.5f}, {60, 1}, false, kGroundLayer);
    f.zoned("archer", {0, 0}, BodyType::Kinematic, {{{0, 1.7f}, {0.4f, 0.4f}, kArcherHead}, {{0, 0.8f}, {0.5f, 1.6f}, kArcherBody}});
    f.box("stop", {0.5f, 1}, {0.5f, 3}, true);
    for (int i = 0; i < count; ++i) {
        const float speed = -(3.0f + 0.5f * static_cast<float>(i % 3));
        soldier(f, "s" + std::to_string(i), {2.0f + spacing * static_cast<float>(i), 0.0f}, {speed, 0.0f});
    }
}

void stackedCrowd(Field& f) { crowdBeforeAnArcher(f, 16, 0.05f); }
void spreadCrowd(Field& f) { crowdBeforeAnArcher(f, 12, 1.5f); }

// One zone leaps into three areas that overlap one another: it begins three pairs in one step.
void leapIntoOverlappingAreas(Field& f) {
    f.zoned("leaper", {-3, 0}, BodyType::Kinematic, {{{0, 0}, {0.5f, 0.5f}, 0}, {{0, 0.6f}, {0.5f, 0.5f}, 1}}, {120, 0});
    f.box("wide", {0, 0}, {2, 2}, true);
    f.box("tall", {0.2f, 0.3f}, {0.5f, 3}, true, 1);
    f.box("post", {-0.1f, 0.1f}, {0.3f, 0.3f}, false);
    f.box("kinematicArea", {0.1f, 0.5f}, {1, 1}, true, 0, BodyType::Kinematic);
}

// Shapes that change layer, and bodies that change type, between steps: they are looked for
// on their new layer, and a body that turns dynamic is left to Box2D.
void changeable(Field& f) {
    soldier(f, "a", {0, 0});
    soldier(f, "b", {0.1f, 0.05f});
    f.box("area", {0, 1}, {2, 3}, true, 5);
    f.scene.physics.setLayersCollide(5, kHead.layer, false);
    f.scene.physics.setLayersCollide(5, kBody.layer, false);
    f.scene.physics.setLayersCollide(5, kLegs.layer, false);
    f.box("crate", {0.1f, 0.4f}, {0.3f, 0.3f}, false, 0, BodyType::Kinematic);
}

void changeLayersAndTypes(Field& f, int step) {
    if (step == 2) f["area"].setLayer(0);   // now it meets every zone
    if (step == 4) f["a.1"].setLayer(5);    // a's body zone turns away from the area again
    if (step == 6) f["b"].getComponent<Rigidbody2D>()->setBodyType(BodyType::Dynamic);
    if (step == 8) f["b"].getComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    if (step == 9) f["crate"].getComponent<Rigidbody2D>()->setBodyType(BodyType::Static);
    if (step == 11) f["area"].setLayer(5);
}

const Layout kLayouts[] = {
    {.name = "Overlapping", .build = overlapping},
    {.name = "TouchingEdges", .build = touchingEdges},
    {.name = "NearlyTouching", .build = nearlyTouching},
    {.name = "Nested", .build = nested},
    {.name = "Disjoint", .build = disjoint, .meets = false},
    {.name = "ManyZonesOnOneBody", .build = manyZonesOnOneBody},
    {.name = "LayersMaskedByTheMatrix", .build = layersMasked},
    {.name = "StaticAndKinematicSidesOfEveryKind", .build = sidesOfEveryKind, .steps = 60},
    {.name = "WeldedBodiesMeetOnlyWhenTheWeldAllowsIt", .build = welded},
    {.name = "ZonesMovingInAndOut", .build = movingInAndOut, .steps = 80},
    {.name = "CollidersSwitchedOffAndOn", .build = switchable, .steps = 12, .beforeStep = switchOffAndOn},
    {.name = "WithADynamicBody", .build = withADynamicBody},
    {.name = "StackedCrowdOnLayersThatPassThroughEachOther", .build = stackedCrowd, .steps = 60},
    {.name = "SpreadCrowdOnLayersThatPassThroughEachOther", .build = spreadCrowd, .steps = 90},
    {.name = "OneBodyBeginsSeveralPairsInOneStep", .build = leapIntoOverlappingAreas, .steps = 4},
    {.name = "LayersAndBodyTypesChangedBetweenSteps", .build = changeable, .steps = 14, .beforeStep = changeLayersAndTypes},
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class KinematicTriggerPairs : public testing::TestWithParam<Layout> {};

TEST_P(KinematicTriggerPairs, AreThePairsTheAllPairsSearchFinds) {
    Field field;
    GetParam().build(field);
    const std::size_t most = stepAndCompare(field, GetParam().steps, GetParam().beforeStep);
    EXPECT_EQ(most > 0, GetParam().meets) << most << " pairs at most";
}

INSTANTIATE_TEST_SUITE_P(Layouts, KinematicTriggerPairs, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// A crowd of soldiers walking through one another, a stop area and the ground on a fixed
// pattern: many on one spot, some meeting edge to edge, zones switched off and back on.
TEST(KinematicTriggerPairs, ACrowdGetsThePairsTheAllPairsSearchFinds) {
    Field field;
    field.scene.physics.setLayersCollide(8, 8, false);
    field.box("ground", {0, -0.5f}, {40, 1}, false);
    field.box("stopPoint", {0, 1}, {0.5f, 4}, true);
    field.box("post", {4, 1}, {0.2f, 2}, false, 0, BodyType::Kinematic);
    constexpr int kSoldiers = 40;
    for (int i = 0; i < kSoldiers; ++i) {
        // Five columns of eight; within a column the soldiers stand on one spot or half a box apart.
        const float x = -8.0f + 4.0f * static_cast<float>(i % 5) + (i % 3 == 0 ? 0.0f : 0.25f * static_cast<float>(i % 4));
        const float speed = (i % 2 == 0 ? 1.0f : -1.0f) * (0.5f + 0.25f * static_cast<float>(i % 7));
        soldier(field, "s" + std::to_string(i), {x, 0.0f}, {speed, 0.0f});
    }
    const std::size_t most = stepAndCompare(field, 120, [](Field& f, int step) {
        const auto name = [](int i) { return "s" + std::to_string(i); };
        if (step % 30 == 10 || step % 30 == 20) {
            for (int i = 0; i < kSoldiers; i += 6) f.collider(name(i) + ".1").setEnabled(step % 30 == 20);
        }
        if (step == 45) {
            for (int i = 1; i < kSoldiers; i += 9) f[name(i)].setActive(false);
        }
        if (step == 75) {
            for (int i = 1; i < kSoldiers; i += 9) f[name(i)].setActive(true);
        }
        if (step == 60) {
            // Everyone turns round: those that met meet again.
            for (int i = 0; i < kSoldiers; ++i) {
                auto* rb = f[name(i)].getComponent<Rigidbody2D>();
                rb->setVelocity(-rb->velocity());
            }
        }
    });
    // The crowd did meet: the comparison covered many real pairs at once.
    EXPECT_GT(most, 100u);
}

}  // namespace

namespace {

const b2Fixture& fixtureOf(PhysicsWorld& world, const Collider2D& collider) {
    for (const b2Body* b = PhysicsWorldProbe::box2d(world).GetBodyList(); b; b = b->GetNext()) {
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            if (colliderOf(f) == &collider) return *f;
        }
    }
    throw std::logic_error("the collider has no shape in the world");
}

// The colliders one fixture's box holds in Box2D's broad phase, in the order it reports them.
std::vector<const Collider2D*> inBroadPhaseOrder(PhysicsWorld& world, const b2Fixture& fixture) {
    struct Lister final : b2QueryCallback {
        std::vector<const Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(colliderOf(f));
            return true;
        }
    } lister;
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    PhysicsWorldProbe::box2d(world).QueryAABB(&lister, box);
    return lister.found;
}

// When one zone begins several pairs in one step (here with solid static boxes, which do not
// look for pairs themselves) they are told in the order Box2D's broad phase holds the
// partners, as the game has always heard them, so that its battles replay the same.
TEST(KinematicTriggerPairs, PairsOneZoneBeginsTogetherAreToldInTheBroadPhasesOrder) {
    // Boxes on two layers, made in a different order each time, so the broad phase holds them differently.
    constexpr int kAreas = 6;
    const int madeInOrder[][kAreas] = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {3, 0, 5, 1, 4, 2}, {2, 5, 0, 4, 1, 3}};
    for (const auto& order : madeInOrder) {
        SCOPED_TRACE(testing::Message() << "made from area " << order[0]);
        Field field;
        for (const int i : order) {
            const float x = 0.15f * static_cast<float>(i) - 0.4f;
            field.box("area" + std::to_string(i), {x, 0.1f * static_cast<float>(i % 3)}, {0.6f, 0.6f}, false, i % 2);
        }
        field.box("apart", {5, 5}, {0.5f, 0.5f}, false);
        field.zoned("leaper", {-2.4f, 0}, BodyType::Kinematic, {{{0, 0}, {0.5f, 0.5f}, 0}}, {120, 0});
        field.scene.step();  // it lands in the middle of them all

        const Collider2D& zone = field.collider("leaper.0");
        const std::set<Pair> touching = allPairsSearch(field.scene.physics);
        std::vector<std::string> expected;
        for (const Collider2D* c : inBroadPhaseOrder(field.scene.physics, fixtureOf(field.scene.physics, zone))) {
            if (c != &zone && touching.contains(ordered(&zone, c))) expected.push_back(c->gameObject().name());
        }
        ASSERT_GE(expected.size(), 4u) << "the zone lands among several areas";
        EXPECT_EQ(field["leaper.0"].getComponent<EventLog>()->triggers, expected);
    }
}

}  // namespace
