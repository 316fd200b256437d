/*
 * Keeps a transform's local pose and works out its world matrix and rotation only when they are
 * asked for. Setters write local values and mark the subtree dirty; the next world-space read goes
 * through refresh(), which brings the parents up to date first. World-space setters convert into
 * the parent's space before storing. Hierarchy edits change the parent's child list and the
 * child's parent pointer together, then tell the world that its structure changed.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

// The early return rests on one rule: below a dirty transform everything is dirty. It holds
// because refresh() cleans the parents before the child. The version still rises on a repeated
// call, but the walk over the children happens once between two reads.
void Transform::mark_dirty() {
    ++version_;
    if (dirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    for (Transform* c : children_) c->mark_dirty();
}

void Transform::refresh() const {
    if (!dirty_) return;
    Mat4 local = Mat4::trs(local_position_, local_rotation_, local_scale_);
    if (parent_) {
        // Asking the parent refreshes it too, so this recurses upwards as far as the first clean
        // ancestor. The rotation is kept apart because the matrix also carries scale.
        world_matrix_ = parent_->local_to_world() * local;
        world_rotation_ = (parent_->rotation() * local_rotation_).normalized();
    } else {
        world_matrix_ = local;
        world_rotation_ = local_rotation_;
    }
    dirty_ = false;
}

const Mat4& Transform::local_to_world() const {
    refresh();
    return world_matrix_;
}

Vec3 Transform::position() const {
    const Mat4& m = local_to_world();
    // The matrix is stored by columns, and elements 12 to 14 are its translation.
    return {m.m[12], m.m[13], m.m[14]};
}

Quat Transform::rotation() const {
    refresh();
    return world_rotation_;
}

// Measures the three axis columns, so no sign survives: a root scaled (-2, 1, 1) reads (2, 1, 1).
Vec3 Transform::lossy_scale() const {
    const Mat4& m = local_to_world();
    return {Vec3{m.m[0], m.m[1], m.m[2]}.length(), Vec3{m.m[4], m.m[5], m.m[6]}.length(),
            Vec3{m.m[8], m.m[9], m.m[10]}.length()};
}

void Transform::set_local_position(Vec3 p) {
    local_position_ = p;
    mark_dirty();
}

void Transform::set_local_rotation(Quat q) {
    local_rotation_ = q.normalized();
    mark_dirty();
}

void Transform::set_local_scale(Vec3 s) {
    local_scale_ = s;
    mark_dirty();
}

void Transform::set_position(Vec3 p) {
    local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
    mark_dirty();
}

void Transform::set_rotation(Quat q) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    local_rotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
    mark_dirty();
}

void Transform::set_position_and_rotation(Vec3 p, Quat q) {
    set_position(p);
    set_rotation(q);
}

void Transform::look_at(Vec3 point, Vec3 world_up) {
    Vec3 d = point - position();
    // A point at the transform's own position gives no direction, so the rotation then stays as it
    // is.
    if (d.length_squared() > kTinySquared) set_rotation(Quat::look_rotation(d, world_up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= child_count()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Takes one name per round: "arm/hand" looks for "arm" among the children, then "hand" among that
// one's. The first sibling with the name wins, a missing step ends in null, and so does an empty
// path.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->game_object().name() == part) {
                next = c;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

// The walk starts at the transform itself, so it counts as its own child; set_parent() relies on
// that to refuse self-parenting.
bool Transform::is_child_of(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

int Transform::sibling_index() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::set_sibling_index(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    const auto at = std::find(s.begin(), s.end(), this);
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    // Already there (a ring kept over its button every frame): nothing
    // moved, and the caches keyed on the world's structure stay good.
    if (at - s.begin() == index) return;
    s.erase(at);
    // The index is the final place, counted after removal: moving a to 2 in a, b, c, d gives b, c,
    // a, d.
    s.insert(s.begin() + index, this);
    owner_->world().structure_changed();
}

void Transform::set_as_last_sibling() {
    // The count is one past the end, and the clamp brings it back to the last place.
    if (parent_) set_sibling_index(parent_->child_count());
}

void Transform::detach_from_parent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
}

void Transform::set_parent(Transform* parent, bool keep_world_pose) {
    if (parent == parent_) return;
    // A cycle would leave root() and refresh() without an end, so nothing is changed in that case.
    if (parent && (parent->is_child_of(*this) || !parent->game_object().alive())) {
        log_error("cannot parent '" + owner_->name() + "' under '" + parent->game_object().name() +
                  "'");
        return;
    }
    // Read before the links change, since afterwards a refresh would go through the new parent.
    Vec3 world_pos = position();
    Quat world_rot = rotation();
    Vec3 world_scale = lossy_scale();
    // A root that leaves keeps the scene it had through its old root.
    int scene = owner_->scene_handle();
    detach_from_parent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        owner_->scene_ = scene;
    }
    owner_->world().structure_changed();
    if (keep_world_pose) {
        if (parent_) {
            local_position_ = parent_->inverse_transform_point(world_pos);
            local_rotation_ = (parent_->rotation().inverse() * world_rot).normalized();
            Vec3 ps = parent_->lossy_scale();
            // A world scale of 2 under a parent scale of 4 becomes 0.5; a parent axis of zero
            // gives 0 instead of a division by zero.
            local_scale_ = {ps.x ? world_scale.x / ps.x : 0, ps.y ? world_scale.y / ps.y : 0,
                            ps.z ? world_scale.z / ps.z : 0};
        } else {
            local_position_ = world_pos;
            local_rotation_ = world_rot;
            local_scale_ = world_scale;
        }
    }
    dirty_ = false;  // force the walk: the new parent's state is unknown here
    mark_dirty();
    owner_->refresh_activity();
}

}  // namespace engine
