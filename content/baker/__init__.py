"""Turns the text sources under content/ into the files that the game loads."""
