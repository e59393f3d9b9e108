#pragma once
// Message ids: each is the position of its line in every text table, so the
// ids run from 0 without gaps in declaration order. Reserved ids keep their
// line in every table but no screen shows them.
struct UIMessageCodes {
    enum : int {
        HELP,                                 // 0
        ABOUT,                                // 1
        SCORE,                                // 2
        GAME_NAME,                            // 3
        ABOUT_MESSAGE,                        // 4
        COMBO_MSG,                            // 5
        MENU_HIGH_SCORE,                      // 6
        X_STRING,                             // 7
        GAME_PLAY_TIME,                       // 8
        ZONE_ONE_SCORE,                       // 9
        ZONE_TWO_SCORE,                       // 10
        ZONE_THREE_SCORE,                     // 11
        LONGEST_STREAK,                       // 12
        TOTAL_ATTEMPTS,                       // 13
        FB_ASK_MSG,                           // 14
        FB_LOGIN_TO_FB,                       // 15
        CLICK_IF_LOGIN_WAS_SUCCESS,           // 16
        FB_SYNC_MESSAGE,                      // 17
        FB_IS_PLAYING_RBT,                    // 18
        RESERVED_19,                          // 19, shown by no screen
        RESERVED_20,                          // 20, shown by no screen
        RESERVED_21,                          // 21, shown by no screen
        RESERVED_22,                          // 22, shown by no screen
        RESERVED_23,                          // 23, shown by no screen
        RESERVED_24,                          // 24, shown by no screen
        RESERVED_25,                          // 25, shown by no screen
        RESERVED_26,                          // 26, shown by no screen
        RESERVED_27,                          // 27, shown by no screen
        RESERVED_28,                          // 28, shown by no screen
        RESERVED_29,                          // 29, shown by no screen
        RESERVED_30,                          // 30, shown by no screen
        RESERVED_31,                          // 31, shown by no screen
        GAME_START_BONUS_CUP_ALERT_MSG,       // 32
        RESERVED_33,                          // 33, shown by no screen
        RESERVED_34,                          // 34, shown by no screen
        RESERVED_35,                          // 35, shown by no screen
        RESERVED_36,                          // 36, shown by no screen
        RESERVED_37,                          // 37, shown by no screen
        RESERVED_38,                          // 38, shown by no screen
        HALL_OF_FAME_HEADING_TEXT,            // 39
        RESERVED_40,                          // 40, shown by no screen
        RESERVED_41,                          // 41, shown by no screen
        RESERVED_42,                          // 42, shown by no screen
        BONUS_SCREEN_HEADING_TEXT,            // 43
        CONGRATULATION_HOF_ALERT_MSG,         // 44
        CONGRATULATION_BONUS_ALERT_MSG,       // 45
        RESERVED_46,                          // 46, shown by no screen
        RESERVED_47,                          // 47, shown by no screen
        RESERVED_48,                          // 48, shown by no screen
        RESERVED_49,                          // 49, shown by no screen
        RESERVED_50,                          // 50, shown by no screen
        TIME_OVER_AUTOCLR_MSG,                // 51
        TIME_OVER_MODEL_MSG,                  // 52
        RESERVED_53,                          // 53, shown by no screen
        GAME_OVER_AUTOCLR_MSG,                // 54
        GAME_OVER_MODEL_MSG,                  // 55
        UNLOCKED_MODEL_MSG,                   // 56
        RESERVED_57,                          // 57, shown by no screen
        RESERVED_58,                          // 58, shown by no screen
        RESERVED_59,                          // 59, shown by no screen
        RESERVED_60,                          // 60, shown by no screen
        RESERVED_61,                          // 61, shown by no screen
        RESERVED_62,                          // 62, shown by no screen
        RESERVED_63,                          // 63, shown by no screen
        CONGRATULATION_HOF_ALERT_MSG_1,       // 64
        VELMORA_COPYRIGHT_TEXT,               // 65
        HOF_UNLOCK_PREVIOUS_IMAGE_ALERT_MSG,  // 66
        ENABLE_TUTORIAL_TEXT,                 // 67
        ABOUT_LIKEUS_TEXT,                    // 68
        ABOUT_REVIEW_US_TEXT,                 // 69
        PUSH_NOTIFICATION_TEXT_1,             // 70
        PUSH_NOTIFICATION_TEXT_2,             // 71
        PUSH_NOTIFICATION_TEXT_3,             // 72
        PUSH_NOTIFICATION_TEXT_4,             // 73
        PUSH_NOTIFICATION_TEXT_5,             // 74
        PUSH_NOTIFICATION_TEXT_6,             // 75
        PUSH_NOTIFICATION_TEXT_7,             // 76
        PUSH_NOTIFICATION_TEXT_8,             // 77
        PUSH_NOTIFICATION_TEXT_9,             // 78
        PUSH_NOTIFICATION_TEXT_10,            // 79
        PUSH_NOTIFICATION_TEXT_11,            // 80
        PUSH_NOTIFICATION_TEXT_12,            // 81
        ZONE_LOCKED_MSG,                      // 82
        RESERVED_83,                          // 83, shown by no screen
        RESERVED_84,                          // 84, shown by no screen
        RESERVED_85,                          // 85, shown by no screen
        RATE_US_MSG,                          // 86
        FACEBOOK_MSG,                         // 87
        FACEBOOK_MSG_MIN,                     // 88
        FACEBOOK_MSG_HRS,                     // 89
        RESERVED_90,                          // 90, shown by no screen
        FACEBOOK_INTERNAL_SERVER_ERROR_MSG,   // 91
        STATS_IN_SEC_TIME,                    // 92
        LANGUAGE,                             // 93
        LAN_NAME_ENGLISH,                     // 94
        LAN_NAME_RUSSIAN,                     // 95
        LAN_NAME_CHINESE,                     // 96
        LAN_NAME_FRENCH,                      // 97
        LAN_NAME_SPANISH,                     // 98
        LAN_NAME_ITALIAN,                     // 99
        VM_INTRO_1,                           // 100
        VM_INTRO_2,                           // 101
        SELECT_ZONE,                          // 102
        ZONE_POOL,                            // 103
        ZONE_BAR,                             // 104
        ZONE_BACKSTREET,                      // 105
        LOADING_ROUND,                        // 106
        RESERVED_107,                         // 107, shown by no screen
        HELP_PAGE_1_CONTROLS,                 // 108
        HELP_PAGE_1_TOWIN,                    // 109
        HELP_PAGE_2_POWER_UP_1,               // 110
        HELP_PAGE_2_POWER_UP_2,               // 111
        HELP_PAGE_2_POWER_UP_3,               // 112
        HELP_PAGE_2_POWER_UP_4,               // 113
        HELP_PAGE_2_POWER_UP_5,               // 114
        HELP_PAGE_3,                          // 115
        HELP_PAGE_4,                          // 116
        LOADING_TEXT_1,                       // 117
        LOADING_TEXT_2,                       // 118
        LOADING_TEXT_3,                       // 119
        LOADING_TEXT_4,                       // 120
        LOADING_TEXT_5,                       // 121
        MANAGER_WELCOME_TEXT_1,               // 122
        MANAGER_WELCOME_TEXT_2,               // 123
        MANAGER_WELCOME_TEXT_3,               // 124
        MANAGER_INTRO_TEXT_1,                 // 125
        MANAGER_INTRO_TEXT_2,                 // 126
        MANAGER_INTRO_TEXT_3,                 // 127
        UNLOCKED_ALL_MSG,                     // 128
        SOBER_UP,                             // 129
        SPIKED_UP,                            // 130
        ONE_MORE_SHOT,                        // 131
        TURN_BERT,                            // 132
        TURN_PERRY,                           // 133
        TURN_EARL,                            // 134
        TURN_YOUR,                            // 135
        STATS_GAME_TIME,                      // 136
        STATS_TIME_BONUS,                     // 137
        STATS_TOTAL_SCORE,                    // 138
        GAME_OVER,                            // 139
        TIME_UP,                              // 140
        STATS_LEFT_BUTTON_TEXT,               // 141
        STATS_RIGHT_BUTTON_TEXT,              // 142
        STATS_CONGRATULATIONS,                // 143
        STATS_ZONE_COMPLETE,                  // 144
        STATS_MESSAGE_1,                      // 145
        STATS_MESSAGE_2,                      // 146
        STATS_MESSAGE_3,                      // 147
        STATS_MESSAGE_4,                      // 148
        STATS_MESSAGE_5,                      // 149
        RESERVED_150,                         // 150, shown by no screen
        DO_NOT_SHOW_AGAIN,                    // 151
        TUTORIAL_PAGE1_TEXT_1,                // 152
        TUTORIAL_PAGE2_TEXT_1,                // 153
        TUTORIAL_PAGE2_TEXT_2,                // 154
        TUTORIAL_PAGE2_TEXT_3,                // 155
        TUTORIAL_PAGE3_TEXT_1,                // 156
        TUTORIAL_PAGE3_TEXT_2,                // 157
        TUTORIAL_PAGE3_TEXT_3,                // 158
        HOF_WELCOME_TEXT,                     // 159
        TAP_TO_CONTINUE,                      // 160
        RESERVED_161,                         // 161, shown by no screen
        QUIT_TO_MENU_TEXT_1,                  // 162
        QUIT_TO_MENU_TEXT_2,                  // 163
        QUIT_TO_MENU_TEXT_3,                  // 164
        POWER_UP,                             // 165
        HELP_ZONE_TEXT,                       // 166
        STATS_SCORE_TEXT,                     // 167
    };
    // The number of ids, which is the number of lines of every table.
    static constexpr int counter = 168;

    // Two names for lines that the tutorial shares with the help pages.
    static constexpr int TUTORIAL_PAGE1_TEXT_2 = HELP_PAGE_2_POWER_UP_4;
    static constexpr int TUTORIAL_PAGE1_TEXT_3 = HELP_PAGE_2_POWER_UP_5;
};

static_assert(UIMessageCodes::STATS_SCORE_TEXT + 1 == UIMessageCodes::counter);
