#pragma once
// Private to the physics library: contacts between a capsule and a box
// worked out directly, for the case the game meets on every step of every
// unit (an upright capsule on the ground, against a wall or a crate): the
// capsule's axis along one of the box's. The closest points of a segment
// parallel to a box's edge and the box come from clamping, so each unit's
// ground contact and ground probe costs a few comparisons instead of a
// GJK walk. Capsules at any other angle to the box go to Bullet's own
// algorithm. A sphere counts as a capsule of no length, so the enemies'
// wall probes (a sphere ahead of each walker) skip GJK too.
//
// Boxes count with their corners sharp (Bullet's GJK rounds them by the
// shape's margin, 4 cm); on a face, where units stand, the two agree.

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine {

// The capsule-box and sphere-box pairs, both ways round, for the dynamics
// world's contacts and for its queries; Bullet's own algorithm stays for the angles the
// direct one does not handle. Keep it alive as long as the dispatcher.
class DirectCapsuleBoxContacts {
  public:
    DirectCapsuleBoxContacts();
    ~DirectCapsuleBoxContacts();
    DirectCapsuleBoxContacts(const DirectCapsuleBoxContacts&) = delete;
    DirectCapsuleBoxContacts& operator=(const DirectCapsuleBoxContacts&) = delete;

    // Takes Bullet's algorithms from `configuration` as the fallback.
    void install(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

  private:
    struct CreateFunc;
    // Contacts and queries: capsule first, box first, sphere first, box first.
    std::unique_ptr<CreateFunc> contacts_[4], queries_[4];
};

// Exposed for tests. Where a capsule stands against a box, in the box's
// frame: the capsule's segment runs from `a` to `b` (parallel to one of
// the box's axes, or a point), the box spans -half..half. Gives false when
// the segment is not parallel to a box axis. Otherwise `normal` points from
// the box towards the segment, `distance` is the gap between them (negative
// when the segment is inside the box), and `on_box` holds the closest
// points of the box's surface: two, the ends of the stretch where a segment
// lies along a face (a capsule lying on the ground rests on both), else one.
struct SegmentBoxContact {
    btVector3 on_box[2];
    int points = 0;
    btVector3 normal;
    btScalar distance = 0;
};
bool axis_segment_box_contact(const btVector3& a, const btVector3& b, const btVector3& half,
                              SegmentBoxContact& out);

}  // namespace engine
