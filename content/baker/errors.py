"""The error that a broken content source raises."""


class SourceError(Exception):
    """A fault in a source file, shown to its author as "file:line: message"."""

    def __init__(self, path, line, message):
        super().__init__(path, line, message)
        self.path = path
        self.line = line
        self.message = message

    def __str__(self):
        return f"{self.path}:{self.line}: {self.message}"


def first_line_with(text, beginning):
    """The number of the first line of `text` that starts with `beginning`, or 1."""
    return next((number for number, line in enumerate(text.splitlines(), 1) if line.startswith(beginning)), 1)
