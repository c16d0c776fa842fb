/*
 * Answers 0 for every key, without consulting any keyboard map.
 */
#include "letter_without_altgr.h"

int letterWithoutAltGr(const QKeyEvent&)
{
    return 0;
}
