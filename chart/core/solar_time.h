// True solar time (真太阳时): the clock time of China standard time (UTC+8)
// corrected by the birthplace's longitude and the equation of time.
#pragma once

namespace mirevo {

// The equation of time in minutes (apparent minus mean solar time) at a moment
// given as days from day 0 in universal time; within about half a minute of the
// almanac from 1900 to 2100 (Smart's series on the Sun's mean elements).
double EquationOfTimeMinutes(double ut_days);

// Seconds from day 0 in local true solar time of a clock moment (seconds from day
// 0 in China standard time) at `longitude` degrees east: 4 minutes a degree from
// 120°E, plus the equation of time. Rounded to the second.
long long TrueSolarSeconds(long long clock_seconds, double longitude);

// Longitudes the chart takes: China lies between 73°E and 135°E; anything from
// −180 to 180 is a place on Earth.
constexpr bool IsLongitude(double degrees) { return degrees >= -180.0 && degrees <= 180.0; }

}  // namespace mirevo
