/*
 * Measures a curve once, as a table of running lengths over short straight pieces, and then
 * answers positions by share of length. At finds the piece that holds the wanted length, and
 * Evaluate computes the point on the curve itself. At least one point is needed; with a single one
 * the table holds just the leading 0 and At returns that point.
 */
#include "engine/tween/spline_path.h"

namespace tarn {

SplinePath::SplinePath(std::vector<Vector3> points, int subdivisions)
    : points_(std::move(points)), lengths_{0}, piecesPerSegment_(Clamp(subdivisions, 1, 1000)) {
    const int pieces = RoundToInt(piecesPerSegment_ * static_cast<float>(points_.size() - 1));
    Vector3 previous = points_.front();
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vector3 next = Evaluate(static_cast<float>(piece) / piecesPerSegment_);
        lengths_.push_back(lengths_.back() + glm::distance(previous, next));
        previous = next;
    }
}

Vector3 SplinePath::At(float share) const {
    const float length = Clamp01(share) * lengths_.back();
    // Starting at the second entry guarantees that end[-1] exists, and upper_bound passes over
    // pieces of no length, so the division has a positive span. With lengths 0, 2, 6 and 2 pieces
    // per segment, share 0.5 means length 3: a quarter into piece 1, which is place 0.625.
    const auto end = std::upper_bound(lengths_.begin() + 1, lengths_.end(), length);
    if (end == lengths_.end()) return points_.back();
    const auto piece = static_cast<float>(end - lengths_.begin() - 1);
    return Evaluate((piece + InverseLerp(end[-1], *end, length)) / piecesPerSegment_);
}

Vector3 SplinePath::Evaluate(float place) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // The last point has no segment of its own; it is reached as t = 1 of the one before.
    const int segment = Clamp(FloorToInt(place), 0, last - 1);
    const float t = place - static_cast<float>(segment);
    const Vector3 from = points_[segment], to = points_[segment + 1];

    // At the two ends the curve heads straight for the neighbouring point.
    const Vector3 chord = to - from;
    const Vector3 leaving = segment > 0 ? (to - points_[segment - 1]) / 2.0f : chord;
    const Vector3 arriving = segment + 1 < last ? (points_[segment + 2] - from) / 2.0f : chord;
    // A cubic Hermite curve written as the chord plus a bend. The factor t * (1 - t) removes the
    // bend at both ends, so the curve meets its points.
    return from + chord * t + ((leaving - chord) * (1 - t) - (arriving - chord) * t) * (t * (1 - t));
}

}  // namespace tarn
