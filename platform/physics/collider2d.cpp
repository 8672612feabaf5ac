/*
 * Turns colliders into Box2D fixtures and keeps them in step with their objects. Enabling,
 * disabling and shape changes lead to sync(), which drops, keeps or rebuilds the shape. rebuild()
 * attaches it to the Rigidbody2D from findBody() or, without one, to a static body of its own, so
 * body_ and staticBody_ are never both set. buildFixtures() then has the subclass describe its
 * outline to a FixtureSink. refresh() follows later transform and layer changes, replacing
 * fixtures only when the outline itself differs.
 */
#include "platform/physics/collider2d.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kMinRadius = 1e-4f;
constexpr float kMinArea = 1e-5f;
// Box2D welds points closer than half a linear slop; stay clear of that.
constexpr float kWeldDistanceSquared = b2_linearSlop * b2_linearSlop;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool finite(const Frame2D& f) {
    return std::isfinite(f.m00) && std::isfinite(f.m01) && std::isfinite(f.m10) && std::isfinite(f.m11) && finite(f.t);
}

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn, zero for
// points on one line. (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The counter-clockwise convex hull of up to 8 points, or 0 when the outline is
// too thin for Box2D (which would assert or silently use a unit box instead).
int convexHull(const Vec2* points, int count, b2Vec2* hull) {
    Vec2 kept[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        const Vec2 p = points[i];
        // One bad point drops the whole outline; a NaN would also break the ordering that
        // std::sort relies on.
        if (!finite(p)) return 0;
        bool unique = true;
        for (int j = 0; j < n && unique; ++j) unique = (kept[j] - p).lengthSquared() > kWeldDistanceSquared;
        if (unique) kept[n++] = p;
    }
    if (n < 3) return 0;
    std::sort(kept, kept + n, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Vec2 ring[2 * b2_maxPolygonVertices];
    int k = 0;
    for (int i = 0; i < n; ++i) {  // lower chain
        while (k >= 2 && cross(ring[k - 2], ring[k - 1], kept[i]) <= 0.0f) --k;
        ring[k++] = kept[i];
    }
    // `lower` keeps this pass from popping the finished lower chain. For a unit square the lower
    // chain leaves 3 points, this one brings k to 5, and the size comes out as 4.
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {  // upper chain
        while (k >= lower && cross(ring[k - 2], ring[k - 1], kept[i]) <= 0.0f) --k;
        ring[k++] = kept[i];
    }
    const int size = k - 1;  // the last point repeats the first
    if (size < 3) return 0;
    float twiceArea = 0.0f;
    // A fan of triangles from ring[0]; the first and last terms use that corner twice and add
    // zero.
    for (int i = 0; i < size; ++i) twiceArea += cross(ring[0], ring[i], ring[(i + 1) % size]);
    if (twiceArea * 0.5f <= kMinArea) return 0;
    for (int i = 0; i < size; ++i) hull[i] = {ring[i].x, ring[i].y};
    return size;
}

// Creates one fixture for each accepted piece and appends it to the given list. Pieces that are
// too small or not finite are skipped without an error, so the list may stay empty.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, const b2FixtureDef& def, std::vector<b2Fixture*>& out) : body_(body), def_(def), out_(out) {}

    void addCircle(Vec2 center, float radius) override {
        // The negated comparison also turns away a NaN radius; infinity would pass it and needs
        // its own test.
        if (!finite(center) || !(radius > kMinRadius) || !std::isfinite(radius)) return;
        b2CircleShape circle;
        circle.m_p = {center.x, center.y};
        circle.m_radius = radius;
        add(circle);
    }

    void addPolygon(const Vec2* points, int count) override {
        b2Vec2 hull[b2_maxPolygonVertices];
        const int n = convexHull(points, count, hull);
        if (n < 3) return;
        b2PolygonShape polygon;
        polygon.Set(hull, n);
        add(polygon);
    }

private:
    void add(const b2Shape& shape) {
        // Works on a copy so the shared definition never keeps a pointer to a local shape.
        // CreateFixture() clones the shape, so it may go out of scope afterwards.
        b2FixtureDef def = def_;
        def.shape = &shape;
        out_.push_back(body_.CreateFixture(&def));
    }

    b2Body& body_;
    const b2FixtureDef& def_;
    std::vector<b2Fixture*>& out_;
};

Pose2D poseOf(const b2Body& body) { return {{body.GetPosition().x, body.GetPosition().y}, body.GetAngle()}; }
}  // namespace

Collider2D::~Collider2D() { unregister(); }

void Collider2D::setOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider2D::setDensity(float density) {
    density_ = std::max(0.0f, density);
    for (b2Fixture* f : fixtures_) f->SetDensity(density_);
    // In Box2D a fixture's new density does not alter the body's mass by itself.
    if (body_) body_->applyMass();
}

void Collider2D::setFriction(float friction) {
    friction_ = std::max(0.0f, friction);
    for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
}

void Collider2D::setBounciness(float bounciness) {
    bounciness_ = std::max(0.0f, bounciness);
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    const b2Vec2 p{worldPoint.x, worldPoint.y};
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint(p)) return true;
    }
    return false;
}

void Collider2D::awake() {
    world_ = &PhysicsWorld::of(engine());
    world_->add(*this);
    // Room for the usual single piece now, so that a pooled collider first put on a body
    // that is not dynamic (a missile that sticks) does not allocate in the middle of play.
    layerShapes_.reserve(1);
    queryShapes_.reserve(1);
}

void Collider2D::onEnable() { sync(); }
void Collider2D::onDisable() { sync(); }
void Collider2D::onDestroy() { unregister(); }

// Without a world the change is only marked, and the first build picks it up. The box and circle
// constructors depend on this when they set their offset.
void Collider2D::shapeChanged() {
    shapeDirty_ = true;
    if (world_) sync();
}

Rigidbody2D* Collider2D::findBody() const { return gameObject().getComponentInParent<Rigidbody2D>(); }

void Collider2D::sync() {
    if (!world_) return;
    // Box2D does not allow bodies or fixtures to be created or destroyed while it is stepping, so
    // the collider is queued instead.
    if (world_->isLocked()) {
        world_->queue(*this);
        return;
    }
    const bool active = isActiveAndEnabled();
    Rigidbody2D* body = active ? findBody() : nullptr;
    // A collider under a switched-off body leaves the simulation with it.
    if (!active || (body && !body->body_)) {
        destroyShape();
        return;
    }
    // For a collider on its own static body, both body pointers are null and compare equal.
    if (built_ && !shapeDirty_ && body == body_) return;
    rebuild(body);
}

void Collider2D::rebuild(Rigidbody2D* body) {
    // A different body, or a first static build, starts from nothing. Otherwise the attachment is
    // kept and only the fixtures are replaced.
    if (body != body_ || (!body && !staticBody_)) {
        destroyShape();
        if (body) {
            body_ = body;
            body->colliders_.push_back(this);
        }
    } else {
        destroyFixtures();
    }
    builtParent_ = transform().parent();
    if (body_) {
        body_->teleportToTransform();  // code may have moved the object since the last step
        buildFixtures(*body_->body_, poseOf(*body_->body_));
        body_->applyMass();
        return;
    }
    Pose2D pose = bodyPoseOf(Frame2D::fromAffine(transform().worldMatrix()));
    if (!pose.isFinite()) pose = staticPose_;  // a broken transform: stay where it was
    if (staticBody_ && !pose.nearlyEquals(staticPose_)) {
        staticPose_ = pose;
        staticBody_->SetTransform({pose.position.x, pose.position.y}, pose.angle);
        world_->shapesMoved(*this);
    }
    if (!staticBody_) {
        staticPose_ = pose;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {staticPose_.position.x, staticPose_.position.y};
        def.angle = staticPose_.angle;
        staticBody_ = world_->box2d().CreateBody(&def);
    }
    buildFixtures(*staticBody_, staticPose_);
}

// Expects fixtures_ to be empty, since the sink appends to it, and target to stand at pose, since
// the outline is expressed relative to it. Applying the mass is left to the caller.
void Collider2D::buildFixtures(b2Body& target, const Pose2D& pose) {
    builtFrame_ = relativeFrame(pose, Frame2D::fromAffine(transform().worldMatrix()));
    builtLayer_ = gameObject().layer();
    b2FixtureDef def;
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    FixtureSink sink(target, def, fixtures_);
    describe(builtFrame_, sink);
    world_->shapesBuilt(*this);
    // Set even when no piece was accepted, so sync() does not try again until the shape or body
    // changes.
    built_ = true;
    shapeDirty_ = false;
    if (fixtures_.empty() && !warnedEmpty_) {
        warnedEmpty_ = true;
        Log::warning("Collider on '" + gameObject().name() + "' has no area (zero size or scale); it touches nothing");
    }
}

void Collider2D::destroyFixtures() {
    if (fixtures_.empty()) return;
    world_->shapesGoing(*this);
    for (b2Fixture* f : fixtures_) f->GetBody()->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::destroyShape() {
    // Fixtures go first: DestroyBody() would free them too and leave fixtures_ with dangling
    // pointers.
    destroyFixtures();
    if (staticBody_) {
        world_->box2d().DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
    if (Rigidbody2D* body = body_) {
        body_ = nullptr;
        std::erase(body->colliders_, this);
        body->applyMass();
    }
    built_ = false;
}

void Collider2D::refresh() {
    if (!built_) return;
    if (gameObject().layer() != builtLayer_) {
        builtLayer_ = gameObject().layer();
        // A layer change keeps the fixtures; Refilter() makes Box2D decide again which contacts
        // they may have.
        for (b2Fixture* f : fixtures_) f->Refilter();
        world_->shapesGoing(*this);
        world_->shapesBuilt(*this);
    }
    const Transform& t = transform();
    if (!t.changedSinceSync()) return;
    if (t.parent() != builtParent_) {
        // Moved under another parent: the nearest body may be a different one now.
        builtParent_ = t.parent();
        // If the body is still the same, the move is handled below like any other change of pose.
        if (findBody() != body_) {
            sync();
            return;
        }
    }
    const Frame2D world = Frame2D::fromAffine(t.worldMatrix());
    if (!finite(world)) return;  // a broken transform: keep the outline where it was
    Pose2D pose;
    if (body_) {
        pose = poseOf(*body_->body_);
    } else {
        const Pose2D now = bodyPoseOf(world);
        if (!now.nearlyEquals(staticPose_)) {
            staticPose_ = now;
            staticBody_->SetTransform({now.position.x, now.position.y}, now.angle);
            world_->shapesMoved(*this);
            // Moving a static body does not wake those asleep on it, which would otherwise stay
            // hanging where they rested.
            world_->wakeBodiesTouching(*staticBody_);
        }
        pose = staticPose_;
    }
    // A new scale, mirror or offset from the body changes the outline itself.
    if (!relativeFrame(pose, world).nearlyEquals(builtFrame_)) {
        b2Body* target = body_ ? body_->body_ : staticBody_;
        destroyFixtures();
        buildFixtures(*target, pose);
        if (body_) body_->applyMass();
    }
}

// Called from both onDestroy() and the destructor; clearing world_ makes the second call do
// nothing. The shape goes first because destroyShape() still needs world_.
void Collider2D::unregister() {
    if (!world_) return;
    destroyShape();
    world_->remove(*this);
    world_ = nullptr;
}

}  // namespace platform
