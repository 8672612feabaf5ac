// The queries look only through the layers their filter asks for, yet answer exactly as the
// search of Box2D's one broad phase over every shape does: the same collider for the single
// answers, the same colliders in the same order for the lists, the same hit for the rays.
// Checked on crowds stacked and spread, on every body type, and while objects change layer,
// move, jump, and gain and lose colliders, against that search written out here.

#include "physics_scene.h"
#include "world_probe.h"

#include "platform/core/math.h"
#include "platform/physics/core_overlap.h"
#include "platform/physics/polygon_collider2d.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace physicstest;

namespace {

// Builds scenes full of moving and changing objects and puts each question twice, once to the
// world and once to a plain search written on Box2D's own queries. A layout fills a fresh scene
// and a Field, through which its optional change function later reaches the objects by index. The
// answers are compared as built, after each change and after each step, over a grid of places,
// masks and filters. Since the order of the lists is compared too, the reference must keep the
// order in which the broad phase reports shapes. The last test needs no reference: it checks that
// a new layer counts at once.
constexpr int kMain = 3, kHead = 8, kBody = 9, kLegs = 10, kMissile = 12, kGround = 13, kPlatform = 14;
// The layer must lie in 0 to 31, as a wider shift of a 32-bit value is undefined. Layer 8 gives
// 256.
constexpr std::uint32_t bit(int layer) { return 1u << layer; }

// The fixture's user data holds the collider's address as an integer. Several fixtures may lead to
// one collider, which is why the Lister below looks for duplicates.
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The search over every shape of Box2D's broad phase, as the queries ran it before they
// looked by layer.
class EveryShapeSearch {
public:
    explicit EveryShapeSearch(PhysicsWorld& world) : world_(world), box2d_(PhysicsWorldProbe::box2d(world)) {}

    // Fills out in broad phase order and returns how many were written. An empty span must be
    // turned away here, since the Lister writes before it checks for room.
    int overlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> out, QueryFilter filter) const {
        if (out.empty() || radius < 0.0f) return 0;
        b2CircleShape circle;
        circle.m_p = {center.x, center.y};
        circle.m_radius = radius;
        // The circle's centre is already in world coordinates, so it takes the identity transform,
        // while the fixture's shape is local to its body and needs the body's.
        Lister lister(out, filter, [&](b2Fixture& f) {
            b2Transform identity;
            identity.SetIdentity();
            return shapesOverlap(circle, identity, *f.GetShape(), f.GetBody()->GetTransform());
        });
        // The box only narrows the search. With radius 1 a point 0.9 away on both axes lies inside
        // the box but about 1.27 from the centre, so the exact test in the Lister has to decide.
        b2AABB box;
        box.lowerBound = {center.x - radius, center.y - radius};
        box.upperBound = {center.x + radius, center.y + radius};
        box2d_.QueryAABB(&lister, box);
        return lister.count;
    }
    int overlapPointAll(Vec2 point, std::span<Collider2D*> out, QueryFilter filter) const {
        if (out.empty()) return 0;
        const b2Vec2 p{point.x, point.y};
        Lister lister(out, filter, [&](b2Fixture& f) { return f.TestPoint(p); });
        b2AABB box;
        box.lowerBound = p;
        // A box of no size is enough: the broad phase reports the shapes whose bounds hold the
        // point, and TestPoint then checks the real outline.
        box.upperBound = p;
        box2d_.QueryAABB(&lister, box);
        return lister.count;
    }
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const {
        const Vec2 unit = direction.normalized();
        // Box2D's ray does not report a circle or polygon that it starts inside, so those are
        // looked for first. With room for one, the first match in broad phase order wins, and the
        // normal points back along the ray.
        if (world_.settings().queriesStartInColliders) {
            Collider2D* inside = nullptr;
            if (overlapPointAll(origin, std::span(&inside, 1), filter) > 0) {
                RaycastHit2D hit;
                hit.collider = inside;
                hit.point = origin;
                hit.normal = -unit;
                return hit;
            }
        }
        struct Closest final : b2RayCastCallback {
            QueryFilter filter;
            RaycastHit2D hit;
            // The return value steers Box2D: -1 passes over this fixture and leaves the ray as it
            // is, while the fraction cuts the ray off at this hit. Later reports can then be no
            // farther away, so the last one stored is the closest.
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                Collider2D* c = colliderOf(f);
                if (!filter.accepts(c->gameObject().layer(), f->IsSensor())) return -1.0f;
                hit.collider = c;
                hit.point = {point.x, point.y};
                hit.normal = {normal.x, normal.y};
                hit.fraction = fraction;
                return fraction;
            }
        } closest;
        closest.filter = filter;
        const Vec2 end = origin + unit * distance;
        box2d_.RayCast(&closest, {origin.x, origin.y}, {end.x, end.y});
        // The fraction runs from 0 to 1 along the ray, so a hit at 0.5 of a ray 3 long is 1.5
        // away. A miss keeps the default hit.
        if (closest.hit.collider) closest.hit.distance = closest.hit.fraction * distance;
        return closest.hit;
    }

private:
    struct Lister final : b2QueryCallback {
        Lister(std::span<Collider2D*> out, QueryFilter filter, std::function<bool(b2Fixture&)> passes)
            : out(out), filter(filter), passes(std::move(passes)) {}
        // Returning true asks Box2D for the next fixture and false ends the query. A collider of
        // several pieces is listed once, at the place of its first piece that passes, and a piece
        // that fails the exact test does not rule out the others.
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            if (!filter.accepts(c->gameObject().layer(), f->IsSensor())) return true;
            for (int i = 0; i < count; ++i) {
                if (out[static_cast<std::size_t>(i)] == c) return true;
            }
            if (!passes(*f)) return true;
            out[static_cast<std::size_t>(count++)] = c;
            // Stops as soon as out is full: with room for one, the first match makes count 1 and
            // ends the search.
            return static_cast<std::size_t>(count) < out.size();
        }
        std::span<Collider2D*> out;
        QueryFilter filter;
        std::function<bool(b2Fixture&)> passes;
        int count = 0;
    };

    PhysicsWorld& world_;
    b2World& box2d_;
};

// A soldier as the game builds one: a walking body with a solid core and trigger zones
// for head, body and legs on children, each zone on its own layer.
GameObject& soldier(Scene& scene, const std::string& name, Vec2 at, float speed) {
    GameObject& root = scene.object(name, at, kMain);
    root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    root.addComponent<CircleCollider2D>(0.4f);
    root.addComponent<Walker>(speed);
    // The order here is the order of the children, and zoneOf() counts on it: 0 is the head, 1 the
    // body, 2 the legs. The boxes are 0.45 high, so at these heights they leave small gaps between
    // them, for instance from 0.425 to 0.475 below the head.
    const struct {
        const char* part;
        int layer;
        float y;
    } zones[] = {{"head", kHead, 0.7f}, {"body", kBody, 0.2f}, {"legs", kLegs, -0.4f}};
    for (const auto& z : zones) {
        GameObject& zone = scene.engine.createObject(name + "." + z.part, &root.transform());
        zone.setLayer(z.layer);
        zone.transform().setLocalPosition({0.0f, z.y, 0.0f});
        zone.addComponent<BoxCollider2D>(Vec2{0.5f, 0.45f}).setTrigger(true);
    }
    return root;
}

GameObject& missile(Scene& scene, const std::string& name, Vec2 at, Vec2 velocity) {
    GameObject& o = scene.object(name, at, kMissile);
    auto& rb = o.addComponent<Rigidbody2D>(BodyType::Dynamic);
    // Only 0.08 thick against grid rows 0.47 apart, so point queries seldom land on it and the
    // wider circles and the rays have to find it.
    o.addComponent<BoxCollider2D>(Vec2{0.6f, 0.08f});
    rb.setVelocity(velocity);
    return o;
}

// The objects of one layout, for the changes made between steps.
struct Field {
    std::vector<GameObject*> soldiers;
    std::vector<GameObject*> missiles;
    // Filled by mixedBodies() alone, in the order platform, gate, rock, cart. A change function
    // that uses others[1] as the gate needs that layout and that order.
    std::vector<GameObject*> others;
};

void crowd(Scene& scene, Field& field, float spacing) {
    scene.staticBox("ground", {3.0f, -1.2f}, {14.0f, 0.5f}, false, kGround);
    for (int i = 0; i < 12; ++i) {
        const float speed = (i % 3 == 0) ? -0.8f : 0.6f;
        field.soldiers.push_back(&soldier(scene, "s" + std::to_string(i), {spacing * static_cast<float>(i), 0.0f}, speed));
    }
    for (int i = 0; i < 6; ++i) {
        field.missiles.push_back(&missile(scene, "m" + std::to_string(i), {-1.0f + 0.5f * static_cast<float>(i), 2.5f},
                                          {3.0f, -2.0f - 0.3f * static_cast<float>(i)}));
    }
}

void mixedBodies(Scene& scene, Field& field) {
    crowd(scene, field, 0.3f);
    // A kinematic platform of several Box2D pieces, riding through the crowd.
    GameObject& platform = scene.object("platform", {-1.0f, 0.5f}, kPlatform);
    platform.addComponent<Rigidbody2D>(BodyType::Kinematic).setVelocity({1.0f, 0.0f});
    // A U-shaped outline: a floor from -0.3 to 0 with a wall at each end up to 0.6. Box2D's
    // polygons are convex, so one fixture cannot hold it, and a circle reaching both floor and
    // wall must still list the collider once.
    platform.addComponent<PolygonCollider2D>(
        std::vector<Vec2>{{-1, -0.3f}, {1, -0.3f}, {1, 0.6f}, {0.6f, 0.6f}, {0.6f, 0}, {-0.6f, 0}, {-0.6f, 0.6f}, {-1, 0.6f}});
    field.others.push_back(&platform);
    // A static trigger and a static circle on the zone layers, where the crowd stands.
    field.others.push_back(&scene.staticBox("gate", {1.5f, 0.3f}, {0.4f, 2.0f}, true, kBody));
    // Solid, unlike the soldiers' legs on the same layer, so a query for legs that leaves out
    // triggers still has something to find.
    GameObject& rock = scene.object("rock", {2.2f, -0.6f}, kLegs);
    rock.addComponent<CircleCollider2D>(0.35f);
    field.others.push_back(&rock);
    // A kinematic zone under a dynamic body's child, and a static body's own collider.
    GameObject& cart = scene.object("cart", {0.5f, 1.5f}, kMain);
    cart.addComponent<Rigidbody2D>(BodyType::Dynamic).setVelocity({0.5f, -0.2f});
    cart.addComponent<BoxCollider2D>(Vec2{0.8f, 0.3f});
    GameObject& flag = scene.engine.createObject("cart.flag", &cart.transform());
    flag.setLayer(kHead);
    flag.transform().setLocalPosition({0.0f, 0.4f, 0.0f});
    // The flag has a body of its own, while a soldier's zones have none and rely on the one at
    // their root.
    flag.addComponent<Rigidbody2D>(BodyType::Kinematic);
    flag.addComponent<CircleCollider2D>(0.2f).setTrigger(true);
    // Twins: two colliders of one shape in one place, which a ray meets at the same distance.
    for (const char* twin : {"twin.a", "twin.b"}) {
        scene.staticBox(twin, {4.0f, 0.9f}, {0.6f, 0.6f}, false, kPlatform);
        GameObject& wheel = scene.object(std::string(twin) + ".wheel", {4.6f, -0.4f}, kLegs);
        wheel.addComponent<Rigidbody2D>(BodyType::Kinematic);
        wheel.addComponent<CircleCollider2D>(0.3f);
    }
    GameObject& post = scene.object("post", {3.0f, 0.0f}, kPlatform);
    post.addComponent<Rigidbody2D>(BodyType::Static);
    post.addComponent<BoxCollider2D>(Vec2{0.3f, 1.5f});
    field.others.push_back(&cart);
}

// The index follows the order in which soldier() made the children and must be 0 to 2, as nothing
// checks it here.
GameObject& zoneOf(GameObject& soldierRoot, int index) {
    return soldierRoot.transform().children()[static_cast<std::size_t>(index)]->gameObject();
}

struct Layout {
    const char* name;
    std::function<void(Scene&, Field&)> build;
    // Called before each step with the step's number; may ask for a look right away too.
    std::function<void(Scene&, Field&, int)> change;
};

const Layout kLayouts[] = {
    {"stacked crowd", [](Scene& s, Field& f) { crowd(s, f, 0.3f); }, nullptr},
    {"spread crowd", [](Scene& s, Field& f) { crowd(s, f, 1.7f); }, nullptr},
    {"mixed body types", mixedBodies, nullptr},
    {"layers changed between steps",
     [](Scene& s, Field& f) { crowd(s, f, 0.3f); },
     [](Scene&, Field& f, int step) {
         // Heads become bodies and back, soldiers turn into missiles, one zone at a time.
         for (std::size_t i = static_cast<std::size_t>(step) % 3; i < f.soldiers.size(); i += 3) {
             // Each step takes every third soldier, starting at 0, 1 or 2: step 1 takes 1, 4, 7
             // and 10. Over nine steps each head switches three times and ends on the body layer.
             GameObject& head = zoneOf(*f.soldiers[i], 0);
             head.setLayer(head.layer() == kHead ? kBody : kHead);
         }
         // Twelve soldiers and nine steps: each step turns a different soldier, so the missile
         // layer gains one solid core at a time.
         GameObject& turned = *f.soldiers[static_cast<std::size_t>(step) % f.soldiers.size()];
         turned.setLayer(turned.layer() == kMain ? kMissile : kMain);
         f.missiles[static_cast<std::size_t>(step) % f.missiles.size()]->setLayer(step % 2 == 0 ? kLegs : kMissile);
     }},
    {"bodies moved and teleported",
     [](Scene& s, Field& f) { mixedBodies(s, f); },
     [](Scene& s, Field& f, int step) {
         GameObject& jumper = *f.soldiers[static_cast<std::size_t>(step) % f.soldiers.size()];
         // Jumps between four columns and three heights. Step 5 gives x = 1 * 1.3 - 1 = 0.3 and y
         // = 2 * 0.2 = 0.4.
         jumper.transform().setPosition({static_cast<float>(step % 4) * 1.3f - 1.0f, 0.2f * static_cast<float>(step % 3), 0});
         f.others[1]->transform().setPosition({0.4f * static_cast<float>(step), 0.3f, 0});  // the static gate
         f.missiles[static_cast<std::size_t>(step) % f.missiles.size()]->transform().setPosition({1.0f, 2.0f, 0});
         // On odd steps the look that follows comes while Box2D still has the old places, and the
         // queries must then answer from those, as the reference does.
         if (step % 2 == 0) s.physics.syncTransforms();  // else the next step carries them over
     }},
    {"fixtures added and removed",
     [](Scene& s, Field& f) { mixedBodies(s, f); },
     [](Scene& s, Field& f, int step) {
         const std::size_t i = static_cast<std::size_t>(step) % f.soldiers.size();
         zoneOf(*f.soldiers[i], step % 3).getComponent<BoxCollider2D>()->setEnabled(false);
         zoneOf(*f.soldiers[(i + 5) % f.soldiers.size()], (step + 1) % 3).getComponent<BoxCollider2D>()->setEnabled(true);
         // The radius goes round 0.2, 0.3, 0.4 and 0.5, so cores shrink and grow while the crowd
         // stands in them.
         f.soldiers[(i + 2) % f.soldiers.size()]->getComponent<CircleCollider2D>()->setRadius(0.2f + 0.1f * static_cast<float>(step % 4));
         // These stay in the scene, one more each step from x = 0 to 2.4, triggers on even steps
         // and solid on odd ones.
         GameObject& extra = s.object("extra" + std::to_string(step), {0.3f * static_cast<float>(step), 0.6f}, kBody);
         extra.addComponent<CircleCollider2D>(0.25f).setTrigger(step % 2 == 0);
         // The pointer stays in the list after this, so later steps of this layout must not use
         // missiles[2].
         if (step == 3) s.engine.destroy(*f.missiles[2]);
         if (step == 5) f.soldiers[7]->setActive(false);
         // Its body zone was switched off by itself at the top of this same step, so the soldier
         // comes back with head and legs only.
         if (step == 7) f.soldiers[7]->setActive(true);
     }},
};

// Must stay above 7, or the soldier switched off at step 5 would not return within the run.
constexpr int kSteps = 9;

// Every query of the world against the search over every shape, over a grid of places.
void expectSameAnswers(PhysicsWorld& world, const std::string& when) {
    SCOPED_TRACE(when);
    const EveryShapeSearch everyShape(world);
    // The last mask, 0, asks for no layer at all, and both sides must then find nothing.
    const std::uint32_t masks[] = {bit(kHead), bit(kBody) | bit(kLegs), bit(kMissile), bit(kMain) | bit(kGround),
                                   bit(kPlatform) | bit(kHead), kAllLayers, 0u};
    const float radii[] = {0.05f, 0.4f, 1.3f};
    const Vec2 directions[] = {{1, 0}, {0, -1}, {-0.6f, 0.8f}};
    int checked = 0;
    for (float x = -1.6f; x < 6.0f; x += 0.53f) {
        for (float y = -1.5f; y < 3.0f; y += 0.47f) {
            for (const std::uint32_t mask : masks) {
                for (const bool triggers : {true, false}) {
                    const QueryFilter filter = QueryFilter::layers(mask, triggers);
                    const Vec2 at{x, y};
                    SCOPED_TRACE(testing::Message() << "at " << x << "," << y << " mask " << mask << " triggers " << triggers);
                    for (const float r : radii) {
                        Collider2D* expected = nullptr;
                        everyShape.overlapCircleAll(at, r, std::span(&expected, 1), filter);
                        ASSERT_EQ(world.overlapCircle(at, r, filter), expected) << "radius " << r;
                        // Room for 2 makes the search stop early in a crowd, which shows whether
                        // the first matches are the same ones. Room for 16 compares longer lists.
                        for (const std::size_t room : {std::size_t{2}, std::size_t{16}}) {
                            // Both arrays start out null and are compared whole, so a query that
                            // writes past the count it returns fails as well.
                            std::array<Collider2D*, 16> want{}, got{};
                            const int n = everyShape.overlapCircleAll(at, r, std::span(want.data(), room), filter);
                            ASSERT_EQ(world.overlapCircleAll(at, r, std::span(got.data(), room), filter), n) << "radius " << r;
                            ASSERT_EQ(got, want) << "radius " << r << " room " << room;
                        }
                    }
                    Collider2D* expected = nullptr;
                    everyShape.overlapPointAll(at, std::span(&expected, 1), filter);
                    ASSERT_EQ(world.overlapPoint(at, filter), expected);
                    std::array<Collider2D*, 16> want{}, got{};
                    const int n = everyShape.overlapPointAll(at, want, filter);
                    ASSERT_EQ(world.overlapPointAll(at, got, filter), n);
                    ASSERT_EQ(got, want);
                    for (const Vec2 d : directions) {
                        const RaycastHit2D w = everyShape.raycast(at, d, 3.0f, filter);
                        const RaycastHit2D g = world.raycast(at, d, 3.0f, filter);
                        // Where two shapes lie at the same distance, as the twins do, this also
                        // demands that the tie goes to the same collider.
                        ASSERT_EQ(g.collider, w.collider) << "towards " << d.x << "," << d.y;
                        // Compared without tolerance: the same shape and the same ray must give
                        // the same bits. Two misses compare their default values.
                        EXPECT_EQ(g.point, w.point);
                        EXPECT_EQ(g.normal, w.normal);
                        EXPECT_EQ(g.fraction, w.fraction);
                        EXPECT_EQ(g.distance, w.distance);
                    }
                    ++checked;
                }
            }
        }
    }
    // Guards against loops that hardly run: 15 columns, 10 rows, 7 masks and 2 trigger settings
    // make 2100 checks.
    EXPECT_GT(checked, 1000);
}

TEST(LayeredQueries, AnswerAsTheSearchOverEveryShape) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Scene scene;
        Field field;
        layout.build(scene, field);
        expectSameAnswers(scene.physics, "as built");
        for (int step = 0; step < kSteps; ++step) {
            if (layout.change) {
                layout.change(scene, field, step);
                expectSameAnswers(scene.physics, "changed before step " + std::to_string(step));
            }
            scene.step();
            expectSameAnswers(scene.physics, "after step " + std::to_string(step));
            // An ASSERT in expectSameAnswers() leaves only that function, so without this the
            // remaining steps and layouts would go on and repeat the failure.
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// The layer a query sees is the object's layer of the moment, with no step in between,
// also for a body that stays where it is (nothing else would move its shapes along).
TEST(LayeredQueries, SeeANewLayerAtOnce) {
    Scene scene;
    GameObject& sleeper = scene.boxBody("sleeper", {0, 0}, BodyType::Static, {1, 1}, kHead);
    // The only step of this test. All that follows has to show through setLayer() alone.
    scene.step();
    const QueryFilter heads = QueryFilter::layers(bit(kHead));
    const QueryFilter legs = QueryFilter::layers(bit(kLegs));
    Collider2D* box = sleeper.getComponent<BoxCollider2D>();
    ASSERT_EQ(scene.physics.overlapCircle({0, 0}, 0.1f, heads), box);
    sleeper.setLayer(kLegs);
    EXPECT_EQ(scene.physics.overlapCircle({0, 0}, 0.1f, heads), nullptr);
    EXPECT_EQ(scene.physics.overlapCircle({0, 0}, 0.1f, legs), box);
    EXPECT_EQ(scene.physics.overlapPoint({0.2f, 0.2f}, legs), box);
    // The box's left side is at x = -0.5, 2.5 along a ray of 5, so only the layer can make the
    // next ray miss.
    EXPECT_EQ(scene.physics.raycast({-3, 0}, {1, 0}, 5, legs).collider, box);
    EXPECT_FALSE(scene.physics.raycast({-3, 0}, {1, 0}, 5, heads));
    // Going back checks that the shape has left the legs layer too, and is not found on both.
    sleeper.setLayer(kHead);
    EXPECT_EQ(scene.physics.overlapCircle({0, 0}, 0.1f, heads), box);
    EXPECT_EQ(scene.physics.overlapCircle({0, 0}, 0.1f, legs), nullptr);
}

}  // namespace
