/*
 * Lets a test state a design as its differences from the start-up input and read a result by field
 * name. Both look-ups throw on an unknown name, so a misspelt field cannot pass unnoticed.
 */
#pragma once

#include "calc/ResultFields.h"
#include "input/DesignFields.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace korvane::support {

using FieldValues = std::initializer_list<std::pair<const char*, const char*>>;

// The start-up inputs with some fields changed, named as in DesignInput.
inline DesignInput designWith(FieldValues values) {
    DesignInput input = startupDesignInput();
    for (const auto& [name, value] : values) {
        const auto field = findDesignField(name);
        if (!field) throw std::invalid_argument(name);
        // This field is a number, not text, so it is converted; std::stoi throws if the value does
        // not begin with one.
        if (*field == DesignField::steelFibre) {
            input.steelFibre = std::stoi(value);
        } else {
            fieldText(input, *field) = value;
        }
    }
    return input;
}

inline std::string rendered(const DesignResult& result, std::string_view name) {
    for (const auto& field : resultFields()) {
        if (field.name == name) return renderResultField(result, field);
    }
    throw std::invalid_argument(std::string(name));
}

}  // namespace korvane::support
