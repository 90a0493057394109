#pragma once

#include <emscripten/val.h>

#include <exception>
#include <string>

namespace korvane {

// A fault the API does not answer with a value reaches the page as an Error
// with its message, not as an opaque WebAssembly exception.
template <auto function>
struct Guarded;

template <class Result, class... Args, Result (*function)(Args...)>
struct Guarded<function> {
    static Result call(Args... args) {
        try {
            return function(args...);
        } catch (const std::exception& error) {
            emscripten::val::global("Error").new_(std::string(error.what())).throw_();
        }
        __builtin_unreachable();
    }
};

}  // namespace korvane
