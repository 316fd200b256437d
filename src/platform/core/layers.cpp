/*
 * Translates between layer names and numbers by searching one small table, and builds masks from
 * lists of names. A layer missing from the table has no name here, even if its number is in range.
 */
#include "platform/core/layers.h"

#include <array>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

struct NamedLayer {
    int number;
    std::string_view name;
};

constexpr std::array kLayers{
    NamedLayer{layer::Default, "Default"},
    NamedLayer{layer::TransparentFX, "TransparentFX"},
    NamedLayer{layer::IgnoreRaycast, "Ignore Raycast"},
    NamedLayer{layer::Water, "Water"},
    NamedLayer{layer::UI, "UI"},
    NamedLayer{layer::Player, "Player"},
    NamedLayer{layer::Enemy, "Enemy"},
    NamedLayer{layer::DestroyableObject, "DestroyableObject"},
    NamedLayer{layer::Environment, "Environment"},
    NamedLayer{layer::Item, "Item"},
    NamedLayer{layer::Projectile, "Projectile"},
};

}  // namespace

int layer_from_name(std::string_view name) {
    for (const NamedLayer& l : kLayers) {
        if (l.name == name) return l.number;
    }
    return -1;
}

std::string_view layer_name(int layer) {
    for (const NamedLayer& l : kLayers) {
        if (l.number == layer) return l.name;
    }
    return {};
}

LayerMask LayerMask::named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view n : names) {
        int l = layer_from_name(n);
        // Zero is a valid layer (Default), so only a negative result means unknown.
        if (l < 0) {
            log_error("unknown layer '" + std::string(n) + "'");
            continue;
        }
        // Each layer sets the bit of its number: "Player" (8) and "Enemy" (9) give 0x300, and
        // repeated names change nothing.
        mask.bits |= 1u << l;
    }
    return mask;
}

}  // namespace engine
