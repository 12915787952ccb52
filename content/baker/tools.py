"""Calls the programs that do the baking."""

import subprocess

from .oven import RecipeError


def run(*command, feed=b""):
    """Gives `feed` to a program and returns what it prints."""
    try:
        finished = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    except FileNotFoundError:
        raise RecipeError(f"{command[0]} is not installed; see packages.txt") from None
    if finished.returncode != 0:
        complaint = (finished.stderr or finished.stdout).decode(errors="replace").strip()
        raise RecipeError(f"{command[0]} failed: {complaint}")
    return finished.stdout
