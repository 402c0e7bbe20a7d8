// Looks dialog templates up by id. A new template is one file defining
// DialogTemplateNNN() and one entry in the list below.
#include "platform/DialogTemplate.h"

#define VELLUMIR_DIALOG_TEMPLATES(X) \
    X(100)                           \
    X(102)                           \
    X(129)                           \
    X(130)                           \
    X(140)                           \
    X(141)                           \
    X(142)                           \
    X(150)                           \
    X(151)                           \
    X(152)

namespace platform {

#define VELLUMIR_DECLARE_TEMPLATE(id) const DialogTemplate& DialogTemplate##id();
VELLUMIR_DIALOG_TEMPLATES(VELLUMIR_DECLARE_TEMPLATE)
#undef VELLUMIR_DECLARE_TEMPLATE

const DialogTemplate* FindDialogTemplate(int id)
{
    switch (id) {
#define VELLUMIR_TEMPLATE_CASE(templateId) \
    case templateId:                       \
        return &DialogTemplate##templateId();
        VELLUMIR_DIALOG_TEMPLATES(VELLUMIR_TEMPLATE_CASE)
#undef VELLUMIR_TEMPLATE_CASE
    default:
        return nullptr;
    }
}

} // namespace platform
