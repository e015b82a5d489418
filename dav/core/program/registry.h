#pragma once
// A table of routines by key that the files building them fill as the
// program starts: each such file registers its routine under its key with
// a namespace-scope Registration, so adding a routine edits no shared list.
// The program links dav_core whole (dav/ui/CMakeLists.txt), so a file that
// holds nothing but a routine and its registration is kept.

#include <map>
#include <utility>

namespace dav {

template <class Key, class Routine>
class RoutineRegistry {
public:
    // Puts `routine` under `key` and answers the one it replaces (empty when
    // there was none), so that a test can put that one back.
    static Routine put(Key key, Routine routine)
    {
        std::swap(table()[key], routine);
        return routine;
    }

    // The routine under `key`; empty when none was registered.
    static Routine get(Key key)
    {
        const auto found = table().find(key);
        return found == table().end() ? Routine() : found->second;
    }

    // `const Registration registration(key, routine);` at namespace scope.
    struct Registration {
        Registration(Key key, Routine routine) { put(key, std::move(routine)); }
    };

    // `routine` under `key` while it lives, then the one it replaced again:
    // a test's stand-in for a routine.
    class Scoped {
    public:
        Scoped(Key key, Routine routine) : key_(key), previous_(put(key, std::move(routine))) {}
        ~Scoped() { put(key_, std::move(previous_)); }
        Scoped(const Scoped &) = delete;
        Scoped &operator=(const Scoped &) = delete;

    private:
        Key key_;
        Routine previous_;
    };

private:
    // Built on first use, so that registrations from any file find it.
    static std::map<Key, Routine> &table()
    {
        static std::map<Key, Routine> routines;
        return routines;
    }
};

}  // namespace dav
