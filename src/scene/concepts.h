// The names the drill's summary and the statistics card give the concepts an answer
// tests (the engine's fu item and yaku ids, and the payment rules).
#pragma once

#include <string>
#include <string_view>

namespace scene {

/// The Japanese name of a concept id: the engine's name of a yaku or fu item, or the
/// name of a payment rule; the id itself when it names none of them.
std::string ConceptName(std::string_view conceptId);

}  // namespace scene
