// The result field table names every member of DesignResult once: the
// checker's JSON and table, the batch output and the window's results view
// all print results through it.
#include "calc/ResultFields.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace korvane {
namespace {

// Converts to any member's type, so that braces of N of them initialise an
// aggregate exactly when it has at least N members.
struct AnyMember {
    template <class T>
    operator T() const;
};

template <class T, std::size_t... I>
constexpr bool takesInitialisers(std::index_sequence<I...>) {
    return requires { T{(void(I), AnyMember{})...}; };
}

template <class T, std::size_t N = 0>
constexpr std::size_t memberCount() {
    if constexpr (takesInitialisers<T>(std::make_index_sequence<N + 1>())) {
        return memberCount<T, N + 1>();
    } else {
        return N;
    }
}

static_assert(memberCount<DesignResult>() == resultFieldCount,
              "a member of DesignResult was added or removed: name it in the result field table");

TEST(ResultFields, EachMemberAndNameOnce) {
    // Member pointers have no order, only equality.
    const auto& fields = resultFields();
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(fields[i].member, fields[j].member) << fields[i].name << " repeats " << fields[j].name;
        }
        EXPECT_TRUE(names.insert(fields[i].name).second) << fields[i].name << " repeats a name";
        EXPECT_FALSE(fields[i].meaning.empty()) << fields[i].name;
    }
}

}  // namespace
}  // namespace korvane
