#pragma once
// Position, rotation and scale of a game object, and its place in the
// hierarchy. Every game object has exactly one.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math/mat4.h"

namespace engine {

class GameObject;

class alignas(64) Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& game_object() const { return *owner_; }

    // ---- world space ----
    Vec3 position() const;
    void set_position(Vec3 p);
    Quat rotation() const;
    void set_rotation(Quat q);
    void set_position_and_rotation(Vec3 p, Quat q);
    Vec3 euler_angles() const { return rotation().euler_angles(); }
    void set_euler_angles(Vec3 degrees) { set_rotation(Quat::euler(degrees)); }
    Vec3 lossy_scale() const;
    Vec3 forward() const { return rotation().forward(); }
    Vec3 right() const { return rotation().right(); }
    Vec3 up() const { return rotation().up(); }
    // Turns so that forward points along `direction`.
    void set_forward(Vec3 direction) { set_rotation(Quat::look_rotation(direction)); }
    void look_at(Vec3 point, Vec3 world_up = Vec3::up());
    void translate(Vec3 world_delta) { set_position(position() + world_delta); }
    // Turns about the own axes by Euler angles in degrees.
    void rotate(Vec3 degrees) { set_local_rotation(local_rotation() * Quat::euler(degrees)); }

    // ---- local space (relative to the parent) ----
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p);
    Quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quat q);
    Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
    void set_local_euler_angles(Vec3 degrees) { set_local_rotation(Quat::euler(degrees)); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s);

    const Mat4& local_to_world() const;
    Mat4 world_to_local() const { return local_to_world().affine_inverse(); }
    Vec3 transform_point(Vec3 local) const { return local_to_world().transform_point(local); }
    Vec3 inverse_transform_point(Vec3 world) const {
        return world_to_local().transform_point(world);
    }
    Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
    Vec3 inverse_transform_direction(Vec3 world) const { return rotation().inverse() * world; }

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // Re-parents; with `keep_world_pose` the object stays where it is in
    // the world, otherwise its local values stay.
    void set_parent(Transform* parent, bool keep_world_pose = true);
    Transform& root();
    const std::vector<Transform*>& children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    bool is_child_of(const Transform& other) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_last_sibling();
    void set_as_first_sibling() { set_sibling_index(0); }

    // Grows whenever this transform's world pose changes, also through a
    // parent, so a system that mirrors poses can tell what moved.
    std::uint32_t version() const { return version_; }

  private:
    friend class GameObject;
    friend class World;

    void mark_dirty();
    void refresh() const;
    void detach_from_parent();

    // What a pose or a body writes every frame (a local value, the
    // version, the dirty flag and the children it passes on to) shares
    // the first cache line: a frame that moves many bones reads one line
    // of each from memory, not two or three.
    Quat local_rotation_;
    Vec3 local_position_;
    std::uint32_t version_ = 0;
    std::vector<Transform*> children_;
    mutable bool dirty_ = false;

    Vec3 local_scale_{1, 1, 1};
    Transform* parent_ = nullptr;
    GameObject* owner_;
    mutable Quat world_rotation_;
    mutable Mat4 world_matrix_;
};

}  // namespace engine
