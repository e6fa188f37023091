"""The ten motions every companion plays and its expressions.

A motion is a list of parameter curves over normalised time. Motions 2 to 10 share one
timeline: the gesture, its loop segment (where the app may hold the pose while a voice
plays), the end part that returns to rest; entry n-1 of the end-time table is where motion
n's end part begins, entry 10 the moment of motion 2 at which the pose is held after any
motion ends (motion 2 is at rest there)."""

LOOP_START, LOOP_END, END_PART, MOTION_END = 0.34, 0.62, 0.64, 0.95
HOLD = 0.98  # entry 10: motion 2 is back at rest


def rest_around(keys, value_at_loop):
    return keys


def gesture(pose, length, wobble=None):
    """Curves that move from rest into a pose, hold it through the loop segment (with an
    optional wobble of some parameters) and go back to rest."""
    curves = {}
    for param, value in pose.items():
        keys = [(0, 0), (0.22, value), (LOOP_START, value), (LOOP_END, value), (0.84, 0), (1, 0)]
        if wobble and param in wobble:
            amp = wobble[param]
            keys = [(0, 0), (0.18, value), (0.26, value + amp), (LOOP_START, value), (0.44, value + amp),
                    (0.53, value), (LOOP_END, value), (0.84, 0), (1, 0)]
        curves[param] = keys
    return {"length": length, "curves": curves}


def idle():
    return {"length": 6.0, "loop": True, "curves": {
        "ParamAngleX": [(0, 0), (0.25, 4), (0.5, 0), (0.75, -4), (1, 0)],
        "ParamAngleZ": [(0, 0), (0.3, 3), (0.6, -2), (1, 0)],
        "ParamAngleY": [(0, 0), (0.5, 2), (1, 0)],
        "ParamBodyAngleZ": [(0, 0), (0.35, 1.5), (0.7, -1.5), (1, 0)],
        "ParamEyeBallX": [(0, 0), (0.2, 0), (0.26, 0.3), (0.5, 0.3), (0.56, 0), (0.8, 0), (0.86, -0.25), (0.96, -0.25), (1, 0)],
        "ParamHairFront": [(0, 0), (0.3, 0.3), (0.6, -0.3), (1, 0)],
        "ParamHairBack": [(0, 0), (0.35, -0.3), (0.7, 0.3), (1, 0)],
    }}


def talk():
    """Motion 2: calm talking, a small tilt and two soft nods."""
    return {"length": 3.6, "curves": {
        "ParamAngleZ": [(0, 0), (0.2, 6), (LOOP_END, 6), (0.84, 0), (1, 0)],
        "ParamAngleY": [(0, 0), (0.12, -6), (0.2, 2), (0.3, -4), (LOOP_START, 0), (0.48, -4), (LOOP_END, 0), (1, 0)],
        "ParamAngleX": [(0, 0), (0.2, 5), (LOOP_END, 5), (0.84, 0), (1, 0)],
        "ParamBodyAngleZ": [(0, 0), (0.2, 2), (LOOP_END, 2), (0.84, 0), (1, 0)],
        "ParamBrowLY": [(0, 0), (0.2, 0.2), (LOOP_END, 0.2), (0.84, 0), (1, 0)],
        "ParamBrowRY": [(0, 0), (0.2, 0.2), (LOOP_END, 0.2), (0.84, 0), (1, 0)],
    }}


def nod():
    """Motion 3: a clear nod, yes."""
    return {"length": 2.8, "curves": {
        "ParamAngleY": [(0, 0), (0.1, -16), (0.2, 4), (0.3, -12), (LOOP_START, -2), (0.46, -8), (LOOP_END, -2),
                        (0.8, 0), (1, 0)],
        "ParamBodyAngleY": [(0, 0), (0.1, -2), (0.2, 0), (0.3, -1.5), (LOOP_START, 0), (1, 0)],
        "ParamEyeBallY": [(0, 0), (0.1, -0.3), (0.3, 0), (1, 0)],
    }}


def happy():
    """Motion 4: a happy bounce, both arms lifting a little."""
    return {"length": 3.0, "curves": {
        "ParamBodyAngleY": [(0, 0), (0.08, 6), (0.16, -2), (0.24, 6), (LOOP_START, 0), (0.42, 4), (0.5, 0),
                            (0.56, 4), (LOOP_END, 0), (1, 0)],
        "ParamAngleZ": [(0, 0), (0.1, -8), (0.24, 8), (LOOP_START, 4), (LOOP_END, 4), (0.84, 0), (1, 0)],
        "ParamAngleY": [(0, 0), (0.1, 8), (LOOP_START, 6), (LOOP_END, 6), (0.84, 0), (1, 0)],
        "ParamArmLA": [(0, 0), (0.12, -1), (LOOP_END, -1), (0.84, 0), (1, 0)],
        "ParamArmRA": [(0, 0), (0.12, 1), (LOOP_END, 1), (0.84, 0), (1, 0)],
        "ParamHairFront": [(0, 0), (0.1, 0.8), (0.2, -0.6), (0.3, 0.4), (0.45, -0.3), (0.6, 0.2), (1, 0)],
        "ParamHairSide": [(0, 0), (0.1, -0.8), (0.2, 0.7), (0.3, -0.5), (0.45, 0.4), (0.6, -0.2), (1, 0)],
        "ParamHairBack": [(0, 0), (0.12, 0.7), (0.24, -0.6), (0.36, 0.4), (0.5, -0.2), (1, 0)],
    }}


def wave():
    """Motion 5: raises the hand and waves."""
    return {"length": 3.6, "curves": {
        "ParamArmRWave": [(0, 0), (0.14, 1), (0.8, 1), (0.9, 0), (1, 0)],
        "ParamHandRWave": [(0, 0), (0.16, 0), (0.22, 1), (0.28, -1), (LOOP_START, 1), (0.4, -1), (0.46, 1),
                           (0.52, -1), (0.58, 1), (LOOP_END, 0), (1, 0)],
        "ParamAngleZ": [(0, 0), (0.16, -6), (LOOP_END, -6), (0.86, 0), (1, 0)],
        "ParamAngleX": [(0, 0), (0.16, 6), (LOOP_END, 6), (0.86, 0), (1, 0)],
        "ParamBodyAngleZ": [(0, 0), (0.16, -2), (LOOP_END, -2), (0.86, 0), (1, 0)],
    }}


def shy():
    """Motion 6: looks away shyly, a hand to the chest."""
    return {"length": 3.6, "curves": {
        "ParamAngleX": [(0, 0), (0.2, -18), (LOOP_END, -18), (0.86, 0), (1, 0)],
        "ParamAngleY": [(0, 0), (0.2, -10), (LOOP_END, -10), (0.86, 0), (1, 0)],
        "ParamAngleZ": [(0, 0), (0.2, -6), (LOOP_START, -6), (0.48, -3), (LOOP_END, -6), (0.86, 0), (1, 0)],
        "ParamEyeBallX": [(0, 0), (0.18, -0.8), (LOOP_START, -0.8), (0.46, -0.4), (0.52, -0.8), (LOOP_END, -0.8),
                          (0.86, 0), (1, 0)],
        "ParamEyeBallY": [(0, 0), (0.2, -0.4), (LOOP_END, -0.4), (0.86, 0), (1, 0)],
        "ParamArmLChest": [(0, 0), (0.16, 1), (0.78, 1), (0.9, 0), (1, 0)],
        "ParamBodyAngleX": [(0, 0), (0.2, -3), (LOOP_END, -3), (0.86, 0), (1, 0)],
    }}


def surprised():
    """Motion 7: a start of surprise, leaning back."""
    return {"length": 2.8, "curves": {
        "ParamAngleY": [(0, 0), (0.06, 12), (0.14, 8), (LOOP_END, 8), (0.86, 0), (1, 0)],
        "ParamBodyAngleY": [(0, 0), (0.05, 7), (0.12, 3), (LOOP_END, 3), (0.86, 0), (1, 0)],
        "ParamBodyAngleX": [(0, 0), (0.08, -3), (LOOP_END, -3), (0.86, 0), (1, 0)],
        "ParamBrowLY": [(0, 0), (0.06, 1), (LOOP_END, 0.8), (0.86, 0), (1, 0)],
        "ParamBrowRY": [(0, 0), (0.06, 1), (LOOP_END, 0.8), (0.86, 0), (1, 0)],
        "ParamHairFront": [(0, 0), (0.06, -0.8), (0.14, 0.5), (0.24, -0.2), (0.34, 0), (1, 0)],
        "ParamHairSide": [(0, 0), (0.06, 0.8), (0.14, -0.5), (0.24, 0.3), (0.34, 0), (1, 0)],
    }}


def bow():
    """Motion 8: a polite greeting bow, a hand to the chest."""
    return {"length": 3.6, "curves": {
        "ParamAngleY": [(0, 0), (0.2, -22), (0.3, -22), (LOOP_START, -6), (LOOP_END, -4), (0.84, 0), (1, 0)],
        "ParamBodyAngleY": [(0, 0), (0.2, -5), (0.3, -5), (LOOP_START, -1), (LOOP_END, -1), (0.84, 0), (1, 0)],
        "ParamAngleZ": [(0, 0), (0.2, 3), (LOOP_START, 5), (LOOP_END, 5), (0.84, 0), (1, 0)],
        "ParamArmLChest": [(0, 0), (0.14, 1), (0.76, 1), (0.88, 0), (1, 0)],
        "ParamEyeLOpen": [(0, 1), (0.16, 1), (0.2, 0.15), (0.3, 0.15), (LOOP_START, 1), (1, 1)],
        "ParamEyeROpen": [(0, 1), (0.16, 1), (0.2, 0.15), (0.3, 0.15), (LOOP_START, 1), (1, 1)],
        "ParamHairFront": [(0, 0), (0.2, 0.4), (0.3, -0.2), (LOOP_START, 0), (1, 0)],
    }}


def think():
    """Motion 9: tilts the head, thinking, eyes up."""
    return {"length": 3.6, "curves": {
        "ParamAngleZ": [(0, 0), (0.22, 12), (LOOP_END, 12), (0.86, 0), (1, 0)],
        "ParamAngleX": [(0, 0), (0.22, 8), (LOOP_END, 8), (0.86, 0), (1, 0)],
        "ParamAngleY": [(0, 0), (0.22, 6), (LOOP_END, 6), (0.86, 0), (1, 0)],
        "ParamEyeBallX": [(0, 0), (0.2, 0.5), (LOOP_END, 0.5), (0.86, 0), (1, 0)],
        "ParamEyeBallY": [(0, 0), (0.2, 0.7), (LOOP_END, 0.7), (0.86, 0), (1, 0)],
        "ParamBrowRY": [(0, 0), (0.2, 0.5), (LOOP_END, 0.5), (0.86, 0), (1, 0)],
        "ParamBrowLAngle": [(0, 0), (0.2, 0.4), (LOOP_END, 0.4), (0.86, 0), (1, 0)],
        "ParamArmLChest": [(0, 0), (0.18, 1), (0.78, 1), (0.9, 0), (1, 0)],
        "ParamBodyAngleZ": [(0, 0), (0.22, 3), (LOOP_END, 3), (0.86, 0), (1, 0)],
    }}


def shake():
    """Motion 10: shakes the head, no no."""
    return {"length": 3.0, "curves": {
        "ParamAngleX": [(0, 0), (0.08, -14), (0.16, 14), (0.24, -12), (LOOP_START, 0), (0.42, -8), (0.5, 8),
                        (LOOP_END, 0), (1, 0)],
        "ParamAngleY": [(0, 0), (0.1, -4), (LOOP_END, -4), (0.84, 0), (1, 0)],
        "ParamHairFront": [(0, 0), (0.08, 0.6), (0.16, -0.6), (0.24, 0.5), (0.34, -0.2), (0.42, 0.4), (0.5, -0.4),
                           (0.62, 0), (1, 0)],
        "ParamHairSide": [(0, 0), (0.08, -0.7), (0.16, 0.7), (0.24, -0.5), (0.34, 0.2), (0.42, -0.4), (0.5, 0.4),
                          (0.62, 0), (1, 0)],
        "ParamBrowLAngle": [(0, 0), (0.1, -0.5), (LOOP_END, -0.5), (0.84, 0), (1, 0)],
        "ParamBrowRAngle": [(0, 0), (0.1, -0.5), (LOOP_END, -0.5), (0.84, 0), (1, 0)],
    }}


MOTIONS = [idle, talk, nod, happy, wave, shy, surprised, bow, think, shake]
MOTION_NAMES = ["idle", "talk", "nod", "happy", "wave", "shy", "surprised", "bow", "think", "shake"]


def end_times():
    """The end-time table: where each motion's end part begins, then the hold point."""
    return [0.5] + [END_PART] * 9 + [HOLD]


def E(name, fade=0.15, **params):
    out = []
    for pid, spec in params.items():
        value, blend = spec if isinstance(spec, tuple) else (spec, "add")
        out.append({"id": "Param" + pid, "value": value, "blend": blend})
    return {"name": name, "fadeIn": fade, "parameters": out}


# In the talk scripts' numbering (1 = normal). Mouth openings here are the expression's
# own; lip sync opens wider where a voice is louder.
EXPRESSIONS = [
    E("normal"),
    E("smile", MouthForm=(1, "overwrite"), BrowLY=0.25, BrowRY=0.25, EyeLOpen=(0.92, "multiply"),
      EyeROpen=(0.92, "multiply")),
    E("joy", MouthForm=(1, "overwrite"), MouthOpenY=(0.75, "overwrite"), BrowLY=0.6, BrowRY=0.6,
      EyeLOpen=(1.1, "overwrite"), EyeROpen=(1.1, "overwrite")),
    E("surprise", MouthForm=(-0.2, "overwrite"), MouthOpenY=(0.45, "overwrite"), BrowLY=1, BrowRY=1,
      BrowLAngle=0.3, BrowRAngle=0.3, EyeLOpen=(1.2, "overwrite"), EyeROpen=(1.2, "overwrite")),
    E("sad", MouthForm=(-1, "overwrite"), BrowLAngle=1, BrowRAngle=1, BrowLY=-0.3, BrowRY=-0.3,
      EyeLOpen=(0.7, "multiply"), EyeROpen=(0.7, "multiply"), EyeBallY=-0.4),
    E("pout", MouthPout=(1, "overwrite"), BrowLAngle=-1, BrowRAngle=-1, BrowLY=-0.5, BrowRY=-0.5,
      EyeLOpen=(0.85, "multiply"), EyeROpen=(0.85, "multiply"), Cheek=0.5),
    E("shy", MouthWavy=(1, "overwrite"), Cheek=1, BrowLAngle=0.7, BrowRAngle=0.7, EyeBallX=-0.6, EyeBallY=-0.3,
      EyeLOpen=(0.85, "multiply"), EyeROpen=(0.85, "multiply")),
    E("closed_smile", EyeLSmile=(1, "overwrite"), EyeRSmile=(1, "overwrite"), MouthForm=(1, "overwrite"),
      MouthOpenY=(0.3, "overwrite"), BrowLY=0.4, BrowRY=0.4),
    E("wink", EyeRSmile=(1, "overwrite"), MouthForm=(1, "overwrite"), MouthOpenY=(0.2, "overwrite"), BrowRY=-0.2,
      BrowLY=0.3),
    E("relaxed", EyeLOpen=(0.55, "multiply"), EyeROpen=(0.55, "multiply"), MouthForm=(0.6, "overwrite"),
      BrowLAngle=0.3, BrowRAngle=0.3),
]
