#pragma once

// What the blocks of the stage tables and of the branch table hold. Pictures and sounds are named without extension.

/// "db_stage_main_a" and "db_stage_main_b", by the heroine's stage.
enum class StageMain {
    Background,
    Walker,
    Body,
    Head,
    Hair,
    Face,
    FaceCount,
    Front,
    Food,
    NormalFoodSound,
    SpecialFoodSound,
    Music,
    MaxExp,
    NormalFoodExp,
    SpecialFoodExp,
    Walks,
};

/// "db_stage_out", by the outing's stage.
enum class StageOut { Background, BonusBackground, Pickup, BonusPickup, Music, BonusMusic };

/// "db_fork_a" and "db_fork_b".
enum class ForkText { Question, Answers, Story };
