#pragma once
// How long a running attempt may stay unwritten. The tester rewrites the result
// file of a running attempt at least every 30 seconds; a file of an open attempt
// unwritten for this long belongs to a tester that no longer runs: the tester
// offers to resume it and the statistics show it as interrupted.

namespace examora {

constexpr int kResumeQuietSeconds = 120;

} // namespace examora
