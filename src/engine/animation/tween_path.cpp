/*
 * Moves a scene object along a route and tells of the points it passes. MoveAlong gives a
 * PathMotion to a TweenRun, which calls Begin to read the object's place and lay out the Route,
 * then Show with a share of the way. Show turns that into a distance, places the object and
 * reports the stops passed since the last move. Begin must come first, since the route has no
 * marks until then.
 */
#include "engine/animation/tween_run.h"
#include "engine/animation/tweens.h"
#include "engine/core/guard.h"

namespace engine {
namespace {

constexpr int kPiecesOfACurve = 10;
constexpr float kSamePlace = 1e-4f;

/// The curve from `b` to `c`, bent by their neighbours.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// A way through some stops, as short straight pieces, so that a place on it can be found by distance.
class Route {
public:
    Route() = default;

    // Stop n is mark n * _pieces. Three stops on a curve give 21 marks, so the last stop is (21 -
    // 1) / 10 = 2. Needs at least one stop.
    Route(const std::vector<Vec3>& stops, PathType type) : _pieces(type == PathType::Linear ? 1 : kPiecesOfACurve) {
        const int last = int(stops.size()) - 1;
        // The ends lack an outer neighbour, so the end stop itself takes that place.
        const auto stop = [&](int index) { return stops[std::size_t(std::clamp(index, 0, last))]; };
        _marks.push_back({stop(0), 0});
        for (int leg = 0; leg < last; ++leg) {
            for (int piece = 1; piece < _pieces; ++piece)
                Extend(
                    CatmullRom(stop(leg - 1), stop(leg), stop(leg + 1), stop(leg + 2), float(piece) / float(_pieces)));
            Extend(stop(leg + 1));
        }
    }

    float Length() const { return _marks.back().distance; }
    Vec3 Span() const { return _marks.back().point - _marks.front().point; }
    int LastStop() const { return (int(_marks.size()) - 1) / _pieces; }
    float DistanceTo(int stop) const { return _marks[std::size_t(stop) * std::size_t(_pieces)].distance; }

    Vec3 At(float distance) const {
        // The first mark beyond the distance: with marks at 0, 3 and 7, distance 5 lies halfway
        // between the last two. Marks at equal distances are passed over together, so InverseLerp
        // never gets an empty range.
        const auto next = std::partition_point(_marks.begin() + 1, _marks.end(),
                                               [&](const Mark& mark) { return mark.distance <= distance; });
        if (next == _marks.end()) return _marks.back().point;
        const Mark& before = *std::prev(next);
        return Lerp(before.point, next->point, InverseLerp(before.distance, next->distance, distance));
    }

private:
    struct Mark {
        Vec3 point;
        float distance;
    };

    void Extend(Vec3 point) { _marks.push_back({point, Length() + glm::distance(_marks.back().point, point)}); }

    std::vector<Mark> _marks;
    int _pieces = 1;
};

class PathMotion final : public TweenMotion {
public:
    PathMotion(TweenRun& run, const Ref<SceneObject>& target, std::vector<Vec3> points, PathType type, PathMode mode)
        : _run(run), _target(target), _points(std::move(points)), _type(type), _mode(mode) {}

    void Begin() override {
        const Vec3 here = _target->Position();
        // A copy, because a speed-based tween begins twice, to be measured and to start, and must
        // not add its own place twice.
        std::vector<Vec3> stops = _points;
        if (_mode == PathMode::Flat)
            for (Vec3& stop : stops) stop.z = here.z;
        // A first point this near is the start itself and counts as waypoint 0. Otherwise the
        // start becomes a silent stop 0 and the first point is stop 1.
        _firstWaypoint = stops.empty() || glm::distance(stops.front(), here) > kSamePlace ? 1 : 0;
        if (_firstWaypoint == 1) stops.insert(stops.begin(), here);
        _route = Route(stops, _type);
    }

    double SecondsAt(float speed) const override { return TravelSeconds(_route.Length(), speed); }

    void Show(float share, float laps) override {
        const float distance = Clamp01(share) * _route.Length();
        _target->SetPosition(_route.At(distance) + _route.Span() * laps);
        // Stops are taken one by one, so a long frame skips none. Coming back from the end to
        // distance 2, with stops at 0, 3 and 7, it tells of stop 1 only.
        if (distance >= std::exchange(_distance, distance))
            while (_run.GoesOn() && _stop < _route.LastStop() && _route.DistanceTo(_stop + 1) <= distance)
                Reach(_stop + 1);
        else
            while (_run.GoesOn() && _stop > 0 && _route.DistanceTo(_stop - 1) >= distance) Reach(_stop - 1);
    }

    void Rewind() override {
        _target->SetPosition(_route.At(0));
        if (_distance > 0) _stop = kNoStop; // a yoyo that has come home has told of the first stop already
        _distance = 0;
    }

private:
    static constexpr int kNoStop = -1;

    void Reach(int stop) {
        // Set before the callback, because a restart in there resets _stop and must have the last
        // word.
        _stop = stop;
        if (stop >= _firstWaypoint) Guard("Tween", [&] { _run.onWaypoint(stop - _firstWaypoint); });
    }

    TweenRun& _run;
    Ref<SceneObject> _target;
    std::vector<Vec3> _points;
    PathType _type;
    PathMode _mode;
    Route _route;
    /// 1 when the place that it started from is a stop of its own.
    int _firstWaypoint = 0;
    int _stop = kNoStop;
    float _distance = 0;
};

} // namespace

Tween MoveAlong(const Ref<SceneObject>& target, std::vector<Vec3> points, float seconds, PathType type, PathMode mode) {
    // The run is made first, as the motion keeps a reference to it. The run owns the motion, so it
    // outlives that reference.
    auto run = std::make_unique<TweenRun>(&*target, seconds);
    run->motion = std::make_unique<PathMotion>(*run, target, std::move(points), type, mode);
    return TweenRun::Launch(std::move(run));
}

} // namespace engine
