#pragma once

namespace Templates::Shared {

/// Every sound of every experience. Content may store the numbers, so they stay as they are.
enum class SFX_EVENT {
    BGM_Skovia = 0,
    BGM_Drizzet,
    BGM_Moraby,
    BGM_Standee,
    BGM_Fennick,

    SFX_SK_Miss = 10,
    SFX_SK_Shutter,

    SFX_DZ_Hit = 30,
    SFX_DZ_Launch,
    SFX_DZ_Slingshot_Pull,

    SFX_MB_Catch = 50,
    SFX_MB_Inspect,
    SFX_MB_Miss,
    SFX_MB_QTE,
    SFX_MB_QTE_Miss,
    SFX_MB_Tap,

    SFX_TD_Drums = 70,
    SFX_TD_TandrelTrumpet,
    SFX_TD_WimboTrumpet,

    SFX_FN_Pop_In = 90,
    SFX_FN_Pop_Out,
    SFX_FN_Tease,
    SFC_FN_HoverDash,
    SFX_FN_Tap,

    SFX_Dash = 110,
    SFX_Leaderboard,
    SFX_SucccessDing,
    SFX_Timer_Alarm,
    SFX_Timer_Clocktick,
    SFX_UI_Button,
};

}  // namespace Templates::Shared
