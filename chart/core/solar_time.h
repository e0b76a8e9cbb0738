// True solar time (真太阳时): the clock time of China standard time (UTC+8)
// corrected by the birthplace's longitude and the equation of time.
#pragma once

#include <chrono>

namespace mirevo {

using FractionalMinutes = std::chrono::duration<double, std::ratio<60>>;

// The equation of time (apparent minus mean solar time) at a moment of universal
// time; within about half a minute of the almanac from 1900 to 2100 (Smart's
// series on the Sun's mean elements).
FractionalMinutes EquationOfTime(std::chrono::sys_seconds universal_time);

// The local true solar time of a clock moment in China standard time at
// `longitude` degrees east: 4 minutes a degree from 120°E, plus the equation of
// time. Rounded to the second.
std::chrono::sys_seconds TrueSolarTime(std::chrono::sys_seconds clock, double longitude);

// Longitudes the chart takes: China lies between 73°E and 135°E; anything from
// −180 to 180 is a place on Earth.
constexpr bool IsLongitude(double degrees) { return degrees >= -180.0 && degrees <= 180.0; }

}  // namespace mirevo
