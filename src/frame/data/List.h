#pragma once

#include <vector>

namespace vantorq {

/// A record's vector that the save files hold as a growable list; a plain vector is held as an array.
template <class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
};

}  // namespace vantorq
