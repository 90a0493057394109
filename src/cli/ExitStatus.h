#pragma once

namespace korvane::cli {

// The checker's exit statuses, as scripts read them.
inline constexpr int exitAdequate = 0;    // the slab thickness is adequate
inline constexpr int exitInadequate = 1;  // it is not
inline constexpr int exitError = 2;       // any error, a failed output included

}  // namespace korvane::cli
