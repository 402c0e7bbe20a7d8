/*
 * Limits width and height separately: 1200 x 700 on 1024 x 768 becomes 1024 x 700 and opens
 * maximised.
 */
#include "ui/SmallScreen.h"

QSize MinimumOnScreen(QSize templateSize, QSize available)
{
    return available.isEmpty() ? templateSize : templateSize.boundedTo(available);
}

bool OpensMaximisedOn(QSize templateSize, QSize available)
{
    return MinimumOnScreen(templateSize, available) != templateSize;
}
