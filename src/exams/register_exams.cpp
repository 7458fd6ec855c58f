#include "exams/register_exams.h"

#include "platform/reflect/builder.h"

namespace game {

void RegisterExams() {
  using engine::TypeOf;
}

}  // namespace game
