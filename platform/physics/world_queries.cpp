// The physics world's shape and ray queries.
//
// A query first looks among the shapes of the layers its filter asks for, in the world's
// per-layer broad phase (every fixture, on its object's layer of the moment). Box2D's one
// broad phase holds every shape together: around a crowd stacked on one spot it walks the
// whole crowd, and the missiles above it, before the layer mask drops them. The answer has
// always been the one Box2D's broad phase gives, though, and which collider it reports first
// cannot be told from the layers. So the answer from the layers is taken only where it
// cannot differ from Box2D's: no collider or a single one passes (the overlaps), or one hit
// is clearly the closest and lies well inside its box (the ray). Otherwise, and for a shape
// that passes only within the tolerance of the shape tests, Box2D's broad phase is asked as
// before. Both look at the same fixtures: those of every built collider.

#include "platform/physics/physics_world.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/core_overlap.h"
#include "platform/physics/layer_broad_phase.h"
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
constexpr float kMaxRayLength = 1e6f;
// How far the look among the layers reaches past the query's own box: far more than the
// tolerance of b2TestOverlap and the rounding of the boxes, so that every shape the query
// would pass is among those looked at.
constexpr float kQuerySlack = 1e-3f;
// A ray's closest hit is taken from the layers when every other hit lies further along the
// ray by kQuerySlack, and by at least this share of the ray's length, ...
constexpr float kRayTieShare = 1e-5f;
// ... and the point that far past the hit lies this far inside the hit fixture's box.
constexpr float kRayInset = kQuerySlack / 4.0f;

Collider2D* colliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2AABB grown(b2AABB box, float by) {
    box.lowerBound -= b2Vec2(by, by);
    box.upperBound += b2Vec2(by, by);
    return box;
}

bool insideBy(const b2AABB& box, b2Vec2 p, float margin) {
    return p.x >= box.lowerBound.x + margin && p.x <= box.upperBound.x - margin && p.y >= box.lowerBound.y + margin &&
           p.y <= box.upperBound.y - margin;
}

bool alreadyListed(std::span<Collider2D*> found, int count, const Collider2D* c) {
    for (int i = 0; i < count; ++i) {
        if (found[static_cast<std::size_t>(i)] == c) return true;
    }
    return false;
}

// What the look among the asked layers found: the single collider that passes, or that
// Box2D's broad phase has to be asked after all.
class LayeredFind {
public:
    // A fixture of `collider` passed the filter and the shape test; `certain`: Box2D's
    // broad phase reports it too. False once the answer has to come from Box2D.
    bool take(Collider2D* collider, bool certain) {
        if (!certain || (only_ && collider != only_)) {
            askBox2d_ = true;
            return false;
        }
        only_ = collider;
        return true;
    }
    // Another piece of the collider found already adds nothing.
    bool known(const Collider2D* collider) const { return collider == only_; }
    bool askBox2d() const { return askBox2d_; }
    int writeTo(std::span<Collider2D*> results) const {
        if (!only_) return 0;
        results[0] = only_;
        return 1;
    }

private:
    Collider2D* only_ = nullptr;
    bool askBox2d_ = false;
};

// Every accepted collider overlapping a shape, each once, until `out` is full.
class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape& shape, QueryFilter filter, std::span<Collider2D*> out)
        : shape_(shape), filter_(filter), out_(out) {
        identity_.SetIdentity();
    }
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = colliderOf(*fixture);
        if (!filter_.accepts(c->gameObject().layer(), fixture->IsSensor())) return true;
        if (alreadyListed(out_, count_, c)) return true;
        if (!shapesOverlap(shape_, identity_, *fixture->GetShape(), fixture->GetBody()->GetTransform())) return true;
        out_[static_cast<std::size_t>(count_++)] = c;
        return static_cast<std::size_t>(count_) < out_.size();
    }
    int count() const { return count_; }

private:
    const b2Shape& shape_;
    b2Transform identity_;
    QueryFilter filter_;
    std::span<Collider2D*> out_;
    int count_ = 0;
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, QueryFilter filter, std::span<Collider2D*> out) : point_(point), filter_(filter), out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = colliderOf(*fixture);
        if (!filter_.accepts(c->gameObject().layer(), fixture->IsSensor())) return true;
        if (alreadyListed(out_, count_, c) || !fixture->TestPoint(point_)) return true;
        out_[static_cast<std::size_t>(count_++)] = c;
        return static_cast<std::size_t>(count_) < out_.size();
    }
    int count() const { return count_; }

private:
    b2Vec2 point_;
    QueryFilter filter_;
    std::span<Collider2D*> out_;
    int count_ = 0;
};

class ClosestRay final : public b2RayCastCallback {
public:
    explicit ClosestRay(QueryFilter filter) : filter_(filter) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(*fixture);
        if (!filter_.accepts(c->gameObject().layer(), fixture->IsSensor())) return -1.0f;  // look through it
        hit_.collider = c;
        hit_.point = fromB2(point);
        hit_.normal = fromB2(normal);
        hit_.fraction = fraction;
        return fraction;  // only something closer can replace it
    }
    RaycastHit2D hit_;

private:
    QueryFilter filter_;
};
}  // namespace

// --- the layers the queries look through -------------------------------------------------

void PhysicsWorld::fileForQueries(Collider2D& collider) {
    const int layer = collider.gameObject().layer();
    for (b2Fixture* f : collider.fixtures_) collider.queryShapes_.push_back(queryShapes_->add(*f, layer));
}

void PhysicsWorld::dropFromQueries(Collider2D& collider) {
    for (LayerBroadPhase::Handle h : collider.queryShapes_) queryShapes_->remove(h);
    collider.queryShapes_.clear();
}

void PhysicsWorld::objectLayerChanged(GameObject& object) {
    // Queries see an object's new layer at once (contacts from the next step).
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (!collider || collider->world_ != this || collider->queryShapes_.empty()) continue;
        dropFromQueries(*collider);
        fileForQueries(*collider);
    }
}

void PhysicsWorld::shapesMoved(Collider2D& collider) {
    for (LayerBroadPhase::Handle h : collider.queryShapes_) queryShapes_->update(h);
    for (LayerBroadPhase::Handle h : collider.layerShapes_) quietShapes_->update(h);
}

void PhysicsWorld::bodyMoved(Rigidbody2D& body) {
    for (Collider2D* c : body.colliders_) shapesMoved(*c);
}

// --- overlaps ------------------------------------------------------------------------------

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, QueryFilter filter) const {
    Collider2D* found = nullptr;
    return overlapCircleAll(center, radius, std::span<Collider2D*>(&found, 1), filter) > 0 ? found : nullptr;
}

int PhysicsWorld::overlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results, QueryFilter filter) const {
    if (results.empty() || !finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;  // what Box2D's broad phase is asked for
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    LayeredFind find;
    queryShapes_->query(filter.layerMask, grown(box, kQuerySlack), [&](b2Fixture& f) {
        Collider2D* c = colliderOf(f);
        if (find.known(c) || !filter.accepts(c->gameObject().layer(), f.IsSensor())) return true;
        if (!shapesOverlap(circle, identity, *f.GetShape(), f.GetBody()->GetTransform())) return true;
        // Box2D's broad phase holds a box around the one Box2D keeps, so it reports the
        // fixture when that box touches the query's.
        return find.take(c, b2TestOverlap(f.GetAABB(0), box));
    });
    if (!find.askBox2d()) return find.writeTo(results);
    return box2dOverlapCircleAll(center, radius, results, filter);
}

int PhysicsWorld::box2dOverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results,
                                        QueryFilter filter) const {
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = radius;
    OverlapQuery query(circle, filter, results);
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    world_->QueryAABB(&query, box);
    return query.count();
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, QueryFilter filter) const {
    Collider2D* found = nullptr;
    return overlapPointAll(point, std::span<Collider2D*>(&found, 1), filter) > 0 ? found : nullptr;
}

int PhysicsWorld::overlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter) const {
    if (results.empty() || !finite(point)) return 0;
    const b2Vec2 p = toB2(point);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    LayeredFind find;
    queryShapes_->query(filter.layerMask, grown(box, kQuerySlack), [&](b2Fixture& f) {
        Collider2D* c = colliderOf(f);
        if (find.known(c) || !filter.accepts(c->gameObject().layer(), f.IsSensor())) return true;
        if (!f.TestPoint(p)) return true;
        return find.take(c, b2TestOverlap(f.GetAABB(0), box));
    });
    if (!find.askBox2d()) return find.writeTo(results);
    return box2dOverlapPointAll(point, results, filter);
}

int PhysicsWorld::box2dOverlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter) const {
    PointQuery query(toB2(point), filter, results);
    b2AABB box;
    box.lowerBound = toB2(point);
    box.upperBound = toB2(point);
    world_->QueryAABB(&query, box);
    return query.count();
}

// --- rays ----------------------------------------------------------------------------------

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const {
    if (!finite(origin) || !finite(direction) || std::isnan(distance) || distance < 0.0f) return {};
    const Vec2 unit = direction.normalized();
    if (unit == Vec2{}) return {};
    const float length = std::min(distance, kMaxRayLength);
    if (settings_.queriesStartInColliders) {
        if (Collider2D* inside = overlapPoint(origin, filter)) {
            RaycastHit2D hit;
            hit.collider = inside;
            hit.point = origin;
            hit.normal = -unit;
            return hit;
        }
    }
    if (length <= 0.0f) return {};
    const Vec2 end = origin + unit * length;
    RaycastHit2D hit;
    if (!layeredRaycast(origin, end, filter, hit)) hit = box2dRaycast(origin, end, filter);
    if (hit.collider) hit.distance = hit.fraction * length;
    return hit;
}

RaycastHit2D PhysicsWorld::box2dRaycast(Vec2 from, Vec2 to, QueryFilter filter) const {
    ClosestRay ray(filter);
    world_->RayCast(&ray, toB2(from), toB2(to));
    return ray.hit_;
}

bool PhysicsWorld::layeredRaycast(Vec2 from, Vec2 to, QueryFilter filter, RaycastHit2D& hit) const {
    // Box2D's ray cast reports, in its broad phase's order, each fixture whose box the ray
    // still reaches, and the ray is cut short at every accepted hit. Every accepted hit on
    // the asked layers is found here; the closest is Box2D's answer too when no other hit
    // lies about as close (the order would pick among them) and the ray, cut short anywhere
    // past the hit, still runs well inside the hit fixture's box (Box2D does not skip it).
    b2RayCastInput input;
    input.p1 = toB2(from);
    input.p2 = toB2(to);
    input.maxFraction = 1.0f;
    b2AABB box;
    box.lowerBound = b2Min(input.p1, input.p2);
    box.upperBound = b2Max(input.p1, input.p2);
    const b2Fixture* closest = nullptr;
    b2RayCastOutput closestHit{};
    float nextFraction = std::numeric_limits<float>::infinity();
    queryShapes_->query(filter.layerMask, grown(box, kQuerySlack), [&](b2Fixture& f) {
        if (!filter.accepts(colliderOf(f)->gameObject().layer(), f.IsSensor())) return;
        b2RayCastOutput output;
        if (!f.RayCast(&output, input, 0)) return;
        if (closest && output.fraction >= closestHit.fraction) {
            nextFraction = std::min(nextFraction, output.fraction);
            return;
        }
        if (closest) nextFraction = std::min(nextFraction, closestHit.fraction);
        closest = &f;
        closestHit = output;
    });
    hit = {};
    if (!closest) return true;
    const float length = b2Distance(input.p1, input.p2);
    const float past = closestHit.fraction + std::max(kRayTieShare, kQuerySlack / length);
    if (past > 1.0f || nextFraction <= past) return false;
    if (!insideBy(closest->GetAABB(0), input.p1 + past * (input.p2 - input.p1), kRayInset)) return false;
    const float fraction = closestHit.fraction;
    hit.collider = colliderOf(*closest);
    hit.point = fromB2((1.0f - fraction) * input.p1 + fraction * input.p2);  // as Box2D's ray cast puts it
    hit.normal = fromB2(closestHit.normal);
    hit.fraction = fraction;
    return true;
}

}  // namespace platform
