/*
 * Fetches each message from the locale at the moment its box opens, so no text is kept here.
 */
#include "fbook/SocialBoxes.h"

#include "CustomBox/MyDialogBox.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"

void DialogSocialBoxes::askLoginConfirmation() {
    box_.Ask(locale_.getMessage(UIMessageCodes::CLICK_IF_LOGIN_WAS_SUCCESS));
}

void DialogSocialBoxes::showWaiting() {
    box_.None(locale_.getMessage(UIMessageCodes::FB_SYNC_MESSAGE));
}
