#include "platform/physics/internal/capsule_box_contact.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include <algorithm>

namespace engine {
namespace {

// A segment runs along a box axis when it strays from it across the other
// two by at most this share of its length (an upright unit on the ground
// strays by rounding only).
constexpr btScalar kAlongAxisShare = 1e-4f;

// The box axis the segment a-b runs along; a point runs along any (y).
// -1 when it runs along none.
int axis_along(const btVector3& d) {
    const btScalar length = d.length();
    if (length <= SIMD_EPSILON) return 1;
    const btScalar stray = kAlongAxisShare * length;
    for (int k = 0; k < 3; ++k) {
        if (btFabs(d[(k + 1) % 3]) <= stray && btFabs(d[(k + 2) % 3]) <= stray) return k;
    }
    return -1;
}

}  // namespace

bool axis_segment_box_contact(const btVector3& a, const btVector3& b, const btVector3& half,
                              SegmentBoxContact& out) {
    const int k = axis_along(b - a);
    if (k < 0) return false;
    const int across[2] = {(k + 1) % 3, (k + 2) % 3};
    const btScalar low = std::min(a[k], b[k]), high = std::max(a[k], b[k]);

    // The segment's point nearest the box: across, where the segment runs;
    // along, the middle of the stretch level with the box, else the near end.
    btVector3 p;
    for (int i : across) p[i] = (a[i] + b[i]) * btScalar(0.5);
    const btScalar level_low = std::max(low, -half[k]), level_high = std::min(high, half[k]);
    const bool level = level_low <= level_high;
    p[k] = level ? (level_low + level_high) * btScalar(0.5) : (high < -half[k] ? high : low);

    // Out of the box along `axis` (towards `sign`): by a face across the
    // segment, the contact is the stretch level with the box; by an end
    // face, the point under the segment's end.
    auto put = [&](int axis, btScalar sign, btVector3 on_box) {
        out.normal = btVector3(0, 0, 0);
        out.normal[axis] = sign;
        on_box[axis] = sign * half[axis];
        out.on_box[0] = out.on_box[1] = on_box;
        out.points = 1;
        if (axis != k && level_high - level_low > SIMD_EPSILON) {
            out.on_box[0][k] = level_low;
            out.on_box[1][k] = level_high;
            out.points = 2;
        }
    };

    btVector3 q = p;
    for (int i = 0; i < 3; ++i) q[i] = std::clamp(q[i], -half[i], half[i]);
    const btVector3 gap = p - q;
    const btScalar gap2 = gap.length2();
    if (gap2 > 0) {
        const btScalar d = btSqrt(gap2);
        const int off_axes = (gap[0] != 0) + (gap[1] != 0) + (gap[2] != 0);
        if (off_axes == 1) {
            const int axis = gap[0] != 0 ? 0 : gap[1] != 0 ? 1 : 2;
            put(axis, gap[axis] > 0 ? 1 : -1, q);
        } else {  // past an edge or a corner: the one nearest point
            out.normal = gap / d;
            out.on_box[0] = out.on_box[1] = q;
            out.points = 1;
        }
        out.distance = d;
        return true;
    }

    // The segment passes through the box: out by the shallowest way, across
    // through a side face or along past one of its ends.
    btScalar best = BT_LARGE_FLOAT;
    int best_axis = k;
    btScalar best_sign = 1;
    auto consider = [&](int axis, btScalar sign, btScalar depth) {
        if (depth >= best) return;
        best = depth;
        best_axis = axis;
        best_sign = sign;
    };
    for (int i : across) {
        consider(i, 1, half[i] - p[i]);
        consider(i, -1, half[i] + p[i]);
    }
    consider(k, 1, half[k] - low);
    consider(k, -1, high + half[k]);
    put(best_axis, best_sign, p);
    out.distance = -best;
    return true;
}

namespace {

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
  public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                        const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool box_first,
                        btCollisionAlgorithmCreateFunc* fallback)
        : btActivatingCollisionAlgorithm(ci, body0, body1),
          box_first_(box_first),
          fallback_func_(fallback) {
        const btCollisionObject* capsule = (box_first ? body1 : body0)->getCollisionObject();
        const btCollisionObject* box = (box_first ? body0 : body1)->getCollisionObject();
        if (m_dispatcher->needsCollision(capsule, box))
            manifold_ = m_dispatcher->getNewManifold(capsule, box);
    }

    ~CapsuleBoxAlgorithm() override {
        if (fallback_) {
            fallback_->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(fallback_);
        }
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override {
        if (!manifold_) return;
        const btCollisionObjectWrapper* capsule_wrap = box_first_ ? body1 : body0;
        const btCollisionObjectWrapper* box_wrap = box_first_ ? body0 : body1;
        const btCollisionShape* round = capsule_wrap->getCollisionShape();
        const auto* box = static_cast<const btBoxShape*>(box_wrap->getCollisionShape());
        const btTransform& box_pose = box_wrap->getWorldTransform();
        const btTransform& capsule_pose = capsule_wrap->getWorldTransform();
        // A sphere is a capsule of no length.
        btVector3 half_axis(0, 0, 0);
        btScalar radius = 0;
        if (round->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            radius = static_cast<const btSphereShape*>(round)->getRadius();
        } else {
            const auto* capsule = static_cast<const btCapsuleShape*>(round);
            half_axis[capsule->getUpAxis()] = capsule->getHalfHeight();
            radius = capsule->getRadius();
        }

        SegmentBoxContact contact;
        if (!axis_segment_box_contact(box_pose.invXform(capsule_pose(half_axis)),
                                      box_pose.invXform(capsule_pose(-half_axis)),
                                      box->getHalfExtentsWithMargin(), contact)) {
            // Points of the other way of working stay behind in neither.
            if (manifold_->getNumContacts()) manifold_->clearManifold();
            fallback(body0, body1)->processCollision(body0, body1, info, result);
            return;
        }
        if (fallback_) {
            fallback_manifolds_.resize(0);
            fallback_->getAllContactManifolds(fallback_manifolds_);
            for (int i = 0; i < fallback_manifolds_.size(); ++i)
                fallback_manifolds_[i]->clearManifold();
        }
        result->setPersistentManifold(manifold_);
        const btScalar depth = contact.distance - radius;
        if (depth <
            manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold) {
            const btVector3 normal = box_pose.getBasis() * contact.normal;
            for (int i = 0; i < contact.points; ++i)
                result->addContactPoint(normal, box_pose(contact.on_box[i]), depth);
        }
        if (manifold_->getNumContacts()) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;  // no continuous collision for units
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
        if (fallback_) fallback_->getAllContactManifolds(manifolds);
    }

  private:
    // Bullet's algorithm for the pair, made the first time the capsule
    // leans against the box. It keeps a manifold of its own: Bullet's
    // algorithm loses its contacts in a manifold it does not own.
    btCollisionAlgorithm* fallback(const btCollisionObjectWrapper* body0,
                                   const btCollisionObjectWrapper* body1) {
        if (!fallback_) {
            btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 1);
            ci.m_manifold = nullptr;
            fallback_ = fallback_func_->CreateCollisionAlgorithm(ci, body0, body1);
        }
        return fallback_;
    }

    bool box_first_;
    btCollisionAlgorithmCreateFunc* fallback_func_;
    btCollisionAlgorithm* fallback_ = nullptr;
    btManifoldArray fallback_manifolds_;
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace

struct DirectCapsuleBoxContacts::CreateFunc : btCollisionAlgorithmCreateFunc {
    CreateFunc(bool box_first_, btCollisionAlgorithmCreateFunc* fallback_)
        : box_first(box_first_), fallback(fallback_) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
        return new (memory) CapsuleBoxAlgorithm(ci, body0, body1, box_first, fallback);
    }

    bool box_first;
    btCollisionAlgorithmCreateFunc* fallback;
};

DirectCapsuleBoxContacts::DirectCapsuleBoxContacts() = default;
DirectCapsuleBoxContacts::~DirectCapsuleBoxContacts() = default;

void DirectCapsuleBoxContacts::install(btCollisionDispatcher& dispatcher,
                                       btCollisionConfiguration& configuration) {
    const int box = BOX_SHAPE_PROXYTYPE;
    const int rounds[2] = {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE};
    for (int r = 0; r < 2; ++r) {
        for (int box_first = 0; box_first < 2; ++box_first) {
            const int first = box_first ? box : rounds[r], second = box_first ? rounds[r] : box;
            const int slot = 2 * r + box_first;
            contacts_[slot] = std::make_unique<CreateFunc>(
                box_first, configuration.getCollisionAlgorithmCreateFunc(first, second));
            queries_[slot] = std::make_unique<CreateFunc>(
                box_first, configuration.getClosestPointsAlgorithmCreateFunc(first, second));
            dispatcher.registerCollisionCreateFunc(first, second, contacts_[slot].get());
            dispatcher.registerClosestPointsCreateFunc(first, second, queries_[slot].get());
        }
    }
}

}  // namespace engine
