#include "framework/game_enum.h"

#include <array>

namespace Util {

namespace {

// The names of one enumeration's values, in its order, made from the same list as the
// enumeration itself.
template <class E>
struct Names;

#define GAME_ENUM_NAME(value) #value,
#define GAME_ENUM_NAMES(Name, VALUES)                                                                     \
  template <>                                                                                             \
  struct Names<GameEnum::Name> {                                                                          \
    static constexpr std::array<std::string_view, GameEnum::Name##Count> list = {VALUES(GAME_ENUM_NAME)}; \
  };
GAME_ENUM_ALL(GAME_ENUM_NAMES)
#undef GAME_ENUM_NAMES
#undef GAME_ENUM_NAME

template <class E>
std::string_view NameOf(E value) {
  const auto& names = Names<E>::list;
  const auto i = static_cast<std::int64_t>(value);
  if (i < 0 || i >= static_cast<std::int64_t>(names.size())) return {};
  return names[static_cast<std::size_t>(i)];
}

template <class E>
std::optional<E> ValueOf(std::string_view name) {
  const auto& names = Names<E>::list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

#define GAME_ENUM_DEFINE(Name, VALUES)                                            \
  std::string_view ToName(GameEnum::Name value) { return NameOf(value); }         \
  template <>                                                                     \
  std::optional<GameEnum::Name> FromName<GameEnum::Name>(std::string_view name) { \
    return ValueOf<GameEnum::Name>(name);                                         \
  }
GAME_ENUM_ALL(GAME_ENUM_DEFINE)
#undef GAME_ENUM_DEFINE

}  // namespace Util
