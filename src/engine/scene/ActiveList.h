#pragma once

#include <algorithm>
#include <vector>

namespace vantorq {

/// The components of one kind that are active and enabled, oldest first, for the system that serves them.
/// A component joins in OnEnable and leaves in OnDisable.
template <class T>
class ActiveList {
public:
    static void Add(T& component) { members_.push_back(&component); }
    static void Remove(T& component) { members_.erase(std::ranges::find(members_, &component)); }
    /// Copy the list before a loop that calls game code.
    static const std::vector<T*>& All() { return members_; }

private:
    static inline std::vector<T*> members_;
};

}  // namespace vantorq
