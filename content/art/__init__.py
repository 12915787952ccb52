"""The game's pictures, as code that composes SVG.

Every module or package in this folder that has a `pictures()` generator contributes what it yields.
"""

import importlib
import pkgutil


def all_pictures(only=None):
    """Yields every picture, or those of the modules named in `only`."""
    for found in pkgutil.iter_modules(__path__):
        if only is None or found.name in only:
            module = importlib.import_module(f"{__name__}.{found.name}")
            yield from getattr(module, "pictures", tuple)()
