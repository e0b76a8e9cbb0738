// A value or the message that says why there is none: how a core answers an
// input mistake (an exception is for a file or a machine that cannot serve; see
// docs/architecture.md, "Errors").
#pragma once

#include <cassert>
#include <utility>
#include <variant>

#include "base/gbk.h"

namespace mirevo {

// The message of an input mistake, for the information box or the command
// line's stderr.
struct Mistake {
  Gbk message;
};

template <class T>
class Expected {
 public:
  Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}            // NOLINT: a value converts
  Expected(Mistake mistake) : state_(std::in_place_index<1>, std::move(mistake)) {}  // NOLINT

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  // Only when has_value().
  const T& value() const& {
    assert(has_value());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(has_value());
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

  // Only when !has_value().
  const Gbk& message() const {
    assert(!has_value());
    return std::get<1>(state_).message;
  }

 private:
  std::variant<T, Mistake> state_;
};

}  // namespace mirevo
