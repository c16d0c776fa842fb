; Nolu's Windows installer: the folder tools/windows/build-game.sh makes,
; installed under Program Files with a Start menu entry and an uninstaller
; that Windows' list of installed programs knows. /S installs and uninstalls
; silently.
; makensis -DVERSION=1.3.0 -DSOURCE=<folder> -DOUTFILE=<setup.exe> installer.nsi
; A 64-bit installer for the 64-bit game; it also runs where Windows (or Wine)
; has no 32-bit side.
Target amd64-unicode
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Nolu"

Name "Nolu"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Nolu"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; The game's files, by name, so that the uninstaller removes these and nothing
; a player may have put beside them.
!macro GameFiles Action
  !insertmacro ${Action} "" "Nolu.exe"
  !insertmacro ${Action} "" "kou1.wav"
  !insertmacro ${Action} "" "kou2.wav"
  !insertmacro ${Action} "" "kou3.wav"
  !insertmacro ${Action} "" "kou4.wav"
  !insertmacro ${Action} "" "play1.wav"
  !insertmacro ${Action} "" "Qt6Core.dll"
  !insertmacro ${Action} "" "Qt6Gui.dll"
  !insertmacro ${Action} "" "Qt6Widgets.dll"
  !insertmacro ${Action} "" "SDL2.dll"
  !insertmacro ${Action} "" "libstdc++-6.dll"
  !insertmacro ${Action} "" "libgcc_s_seh-1.dll"
  !insertmacro ${Action} "" "libwinpthread-1.dll"
  !insertmacro ${Action} "platforms" "qwindows.dll"
  !insertmacro ${Action} "styles" "qwindowsvistastyle.dll"
  !insertmacro ${Action} "imageformats" "qjpeg.dll"
  !insertmacro ${Action} "imageformats" "qico.dll"
  !insertmacro ${Action} "fonts" "AoyagiKouzanT.ttf"
  !insertmacro ${Action} "fonts" "AoyagiKouzanT-licence.txt"
  !insertmacro ${Action} "fonts" "ume-pgo4.ttf"
  !insertmacro ${Action} "fonts" "ume-pgo4-licence.txt"
!macroend

!macro InstallFile Folder Name
  SetOutPath "$INSTDIR\${Folder}"
  File "${SOURCE}\${Folder}\${Name}"
!macroend

!macro RemoveFile Folder Name
  Delete "$INSTDIR\${Folder}\${Name}"
!macroend

Section "Nolu"
  SetRegView 64
  SetShellVarContext all ; the Start menu entry is every user's, as the game in Program Files is
  !insertmacro GameFiles InstallFile
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Nolu.lnk" "$INSTDIR\Nolu.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Nolu"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Nolu.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\Nolu.lnk"
  !insertmacro GameFiles RemoveFile
  Delete "$INSTDIR\Uninstall.exe"
  ; Each folder goes only once it is empty.
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR\styles"
  RMDir "$INSTDIR\imageformats"
  RMDir "$INSTDIR\fonts"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
