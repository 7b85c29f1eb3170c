/*
 * Builds the meshes that bend with a skeleton's bones, either from listed vertices and triangles
 * or as a ribbon along a row of bones. Both store each vertex as offsets in the space of the bones
 * that pull it, with shares that add up to 1. The bones must have been read before, as they are
 * looked up by name and listed vertices are bound through their setup pose.
 */
#include <algorithm>

#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/display/AnimationJson.h"
#include "platform/display/skeleton/SkeletonReaderParts.h"

namespace brannoc::skeletonreader {
namespace {

using namespace animationjson;

/// From a bone's space to the skeleton's, in the setup pose.
Matrix setupMatrix(const SkeletonData& skeleton, std::size_t bone) {
    const Matrix local = skeleton.bones[bone].setup.matrix();
    // The root ends the climb; its `parent` is 0 as well, so following it would never stop.
    return bone == 0 ? local : local.then(setupMatrix(skeleton, skeleton.bones[bone].parent));
}

SkeletonMesh::Node readNode(const Value& json, const SkeletonData& skeleton, std::size_t slotBone) {
    const std::vector<Value>& fields = json.items();
    if (fields.size() < 4) {
        reject("A vertex is [x, y, u, v]", json);
    }
    const Point at(readNumber(fields[0], 0), readNumber(fields[1], 0));
    SkeletonMesh::Node node{{readNumber(fields[2], 0), readNumber(fields[3], 0)}, {}, {}};
    const auto bind = [&](std::size_t bone, double share) {
        // Undoing the setup pose makes the bone carry the vertex back to `at` while it rests
        // there: for an unturned, unscaled bone at (100, 50), a vertex at (110, 50) gets the
        // offset (10, 0).
        node.weights.push_back({bone, setupMatrix(skeleton, bone).inverted().apply(at), share});
    };

    double total = 0;
    for (const auto& [bone, weight] : json[4].members()) {
        bind(requireBone(skeleton, bone), readNumber(weight, 0));
        total += node.weights.back().share;
    }
    // Without weights that add up to more than zero, the slot's own bone takes the whole vertex.
    // Otherwise weights of 3 and 1 become shares of 0.75 and 0.25 below.
    if (total <= 0) {
        node.weights.clear();
        bind(slotBone, total = 1);
    }
    for (SkeletonMesh::Weight& weight : node.weights) {
        weight.share /= total;
    }
    return node;
}

}  // namespace

SkeletonMesh readMesh(const Value& json, const SkeletonData& skeleton, std::size_t slotBone) {
    checkKeys(json, {"vertices", "triangles"});
    SkeletonMesh mesh;
    for (const Value& vertex : json["vertices"].items()) {
        mesh.nodes.push_back(readNode(vertex, skeleton, slotBone));
    }
    const std::vector<int> corners = json["triangles"].asInts();
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(mesh.nodes); };
    if (corners.empty() || corners.size() % 3 != 0 || !std::ranges::all_of(corners, isVertex)) {
        reject("Triangles are triples of vertex indices", json["triangles"]);
    }
    mesh.triangles.assign(corners.begin(), corners.end());
    return mesh;
}

SkeletonMesh readRibbon(const Value& json, const SkeletonData& skeleton, const Texture& image) {
    checkKeys(json, {"bones", "top", "bottom", "floor", "repeat"});
    std::vector<std::size_t> row;
    // Numbers run from 1 and the row ends at the first one missing, so bones after a gap are left
    // out.
    while (const auto bone = skeleton.findBone(concat(json["bones"].asText(), row.size() + 1))) {
        row.push_back(*bone);
    }
    if (row.size() < 2) {
        reject("A ribbon needs a row of bones", json["bones"]);
    }
    const double top = readNumber(json["top"], 0);
    const std::optional<double> floor = json["floor"].optionalNumber();
    // With a floor, the lower edge starts level with the upper one and the floor alone pulls it
    // down.
    const double bottom = readNumber(json["bottom"], floor ? top : top + image.height());
    const auto repeat = static_cast<std::size_t>(std::max(1, json["repeat"].intOr(static_cast<int>(row.size()) - 1)));

    // Each span has corners of its own, so that the picture can start again at any bone.
    SkeletonMesh mesh;
    for (std::size_t span = 0; span + 1 < row.size(); ++span) {
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) {
            // Added before the span's own nodes, so `mesh.nodes.size()` is still the index of its
            // first corner. The corners follow as left top, left bottom, right top, right bottom.
            mesh.triangles.push_back(static_cast<std::uint16_t>(mesh.nodes.size() + corner));
        }
        for (const std::size_t side : {0, 1}) {
            // With a repeat of 2, span 3 runs from 0.5 to 1 and span 4 starts again at 0.
            const double u = static_cast<double>(span % repeat + side) / static_cast<double>(repeat);
            mesh.nodes.push_back({{u, 0}, {{row[span + side], {0, top}, 1}}, {}});
            mesh.nodes.push_back({{u, 1}, {{row[span + side], {0, bottom}, 1}}, floor});
        }
    }
    return mesh;
}

}  // namespace brannoc::skeletonreader
