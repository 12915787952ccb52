"""The atlases of the main screen, of the outing and bonus stage, and of the popups."""

MAIN = "tex_ui_main"
BONUS = "tex_ui_bonus"
OTHER = "tex_ui_other"
