# Placeholder; filled with hv_add_effect() by the plug-in core.
